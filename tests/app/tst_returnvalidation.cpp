/*
 * Drives the validation of a return window and checks which dialogs and boxes appear, whether a
 * needed form is added and whether an AT1 file is written. Several tests open a return holding one
 * form through openReturn, let a MsgRecorder answer whatever pops up and compare its entries. The
 * amount in that form steers the outcome: 100 adds no message, 901 to 903 add one to three, and
 * 5000 raises a question about another form. The temporary folder and the message count for an
 * amount of 100 are shared by the whole run, while init and cleanup give each test its own main
 * window.
 */
#include "windows/form_return.h"

#include "apphome.h"
#include "msgrecorder.h"
#include "returnwindowfixture.h"

#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"
#include "shell/tabwndapp.h"
#include "windows/folderview.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An amount of 5000 makes validation ask for this form; neededFormQuestion expects it in the
// document only after a Yes.
const ENUMTYPE_FORM kNeededForm = ENUMTYPE_FORM(141);
const char kValidationDialog[] = "DlgValidationMsgs";
const char kPreValidationDialog[] = "DlgPreValidate_Info";

// Keeps the order of appearance, so a comparison also proves that one dialog came before another.
QStringList dialogsShown(const MsgRecorder &recorder)
{
    QStringList names;
    for (const MsgRecorder::Entry &e : recorder.entries)
        if (e.wasDialog)
            names << e.dialogClass;
    return names;
}

// Takes the entries dialogsShown skips. Split this way, the order between a box and a dialog is
// lost, so a test that needs it reads recorder.entries itself.
QStringList boxTexts(const MsgRecorder &recorder)
{
    QStringList texts;
    for (const MsgRecorder::Entry &e : recorder.entries)
        if (!e.wasDialog)
            texts << e.text;
    return texts;
}

} // namespace

class TestReturnValidation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void messagesAndPreValidation_data();
    void messagesAndPreValidation();
    void askBeforeShowingErrors();
    void neededFormQuestion_data();
    void neededFormQuestion();
    void oneFormWithoutMessages();
    void at1FileInOutputFolder();
    void at1FileRefusedWithErrors();
    void workingFolder();
    void preferencesCommand();

private:
    Form_Return *openReturn(double amount);
    // Messages of the return at an amount that adds none of its own.
    int baseCount();

    // Lives as long as the test object, so files left by one test are still there in the next.
    QTemporaryDir m_dir;
    WindowPerTest m_window;
    // Points to the window that m_window opened; null outside a running test.
    MainWindow *m_main = nullptr;
    // Negative means not counted yet, since zero would be a valid count.
    int m_base = -1;
};

void TestReturnValidation::initTestCase()
{
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
    QVERIFY(m_dir.isValid());
    // Only sets the path. It lies below the temporary folder, so the generated AT1 file stays out
    // of the user's own folders.
    GetTabWndApp()->config.RetPdfPath = CString(m_dir.path() + QStringLiteral("/pdf"));
}

void TestReturnValidation::init()
{
    m_main = m_window.open(m_dir.path());
    // at1FileInOutputFolder switches this on and leaves it on, so it must be set back before each
    // test.
    GetTabWndApp()->config.MODEDEBUG = false;
}

void TestReturnValidation::cleanup()
{
    m_main = nullptr;
    m_window.close();
}

// A return of the paged form alone: without a T2, whose own checks would
// report dozens of messages, the missing T2 is its one message.
std::unique_ptr<IndividualTaxData> pagedFormAlone(double amount)
{
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    doc->createProvincialManagers();
    // Field 100 is set only if a form comes back; otherwise the return is handed on without an
    // amount.
    if (CTaxData_Form *form = doc->getFormData(ENUMTYPE_FORM(kPagedForm), true))
        form->setFloatField(100, amount);
    return doc;
}

Form_Return *TestReturnValidation::openReturn(double amount)
{
    // After release() nothing here owns the document any more. The next line relies on the new
    // view having become the current one.
    m_main->addReturnView(nullptr, pagedFormAlone(amount).release());
    return m_main->currentReturnWindow();
}

int TestReturnValidation::baseCount()
{
    // Counts on a document without a window. This matters because Qt Test calls
    // neededFormQuestion_data, which uses this count, before init has opened one.
    if (m_base < 0) {
        std::unique_ptr<IndividualTaxData> doc = pagedFormAlone(100);
        ValidationGroups gifi, forms;
        m_base = doc->ValidateReturn(3, gifi, forms);
    }
    return m_base;
}

void TestReturnValidation::messagesAndPreValidation_data()
{
    // Messages on top of the one for the T2. The rows lie on both sides of the limit of two: a
    // total of 2 still brings the pre-validation, a total of 3 does not.
    QTest::addColumn<int>("added");
    QTest::newRow("the missing T2 only") << 0;
    QTest::newRow("two in all") << 1;
    QTest::newRow("three in all") << 2;
    QTest::newRow("four in all") << 3;
}

// The validation dialog shows whatever was found, without a question; the
// pre-validation follows unless more than two messages were found.
void TestReturnValidation::messagesAndPreValidation()
{
    QFETCH(int, added);
    const int base = baseCount();
    // The row names and the limit below assume exactly one message of its own.
    QCOMPARE(base, 1);
    // Added 0 opens the return with 100, added 3 with 903.
    Form_Return *window = openReturn(added ? 900 + added : 100);
    QVERIFY(window);
    MsgRecorder recorder(QMessageBox::No);
    recorder.onDialog = [](QDialog *) { return int(QDialog::Rejected); };

    const int count = window->validateReturn(3, false, false);
    QCOMPARE(count, base + added);
    // A count of 2 expects both dialogs in this order, a count of 4 only the first.
    QStringList expected;
    if (count >= 1)
        expected << QLatin1String(kValidationDialog);
    if (count <= 2)
        expected << QLatin1String(kPreValidationDialog);
    QCOMPARE(dialogsShown(recorder), expected);
    QVERIFY(boxTexts(recorder).isEmpty());
}

void TestReturnValidation::askBeforeShowingErrors()
{
    Form_Return *window = openReturn(903);
    MsgRecorder recorder(QMessageBox::No);
    // The last argument turns on the question. Answering No hides the list but not the count,
    // which is still 1 + 3 = 4.
    const int count = window->validateReturn(1, false, true);
    QCOMPARE(count, baseCount() + 3);
    QCOMPARE(boxTexts(recorder),
             QStringList{QStringLiteral(
                 "This return contains validation errors. Do you want to view the validation errors?")});
    QVERIFY(dialogsShown(recorder).isEmpty());
}

void TestReturnValidation::neededFormQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("validated");
    // A normal result is the number of messages; cancelling gives a negative code instead, which
    // no count can equal.
    QTest::newRow("yes adds the form") << int(QMessageBox::Yes) << baseCount() << true << true;
    QTest::newRow("no goes on without it") << int(QMessageBox::No) << baseCount() << false << true;
    QTest::newRow("cancel stops") << int(QMessageBox::Cancel) << -120 << false << false;
}

void TestReturnValidation::neededFormQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(bool, added);
    QFETCH(bool, validated);
    Form_Return *window = openReturn(5000);
    QVERIFY(window);
    // Were the form already there, the Yes row would pass without anything having been added.
    QVERIFY(!window->document()->hasForm(kNeededForm));
    MsgRecorder recorder(answer);
    recorder.onDialog = [](QDialog *) { return int(QDialog::Rejected); };

    QCOMPARE(window->validateReturn(3, false, false), result);
    QVERIFY(!recorder.entries.isEmpty());
    // The question has to come before any dialog, hence the first entry.
    const MsgRecorder::Entry &question = recorder.entries.first();
    QCOMPARE(question.text, QStringLiteral("Tax form [AT1 Sch1 - Alberta Small Business Deduction] is needed "));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(window->document()->hasForm(kNeededForm), added);
    // The tree shows the added form at once.
    FolderView *tree = window->findChild<FolderView *>(QStringLiteral("treeFolderView"));
    int shown = 0;
    for (int i = 0; i < tree->formsGroup()->childCount(); ++i) {
        auto *item = static_cast<TreeItemForm *>(tree->formsGroup()->child(i));
        // Compares pointers, so only an item for the document's own data object counts. A form
        // listed twice would give 2 and fail.
        shown += item->entry() && item->entry()->data == window->document()->getFormData(kNeededForm, false);
    }
    QCOMPARE(shown, added ? 1 : 0);
    QCOMPARE(dialogsShown(recorder).contains(QLatin1String(kPreValidationDialog)), validated);
}

void TestReturnValidation::oneFormWithoutMessages()
{
    Form_Return *window = openReturn(100);
    MsgRecorder recorder;
    // Success is silent unless the third argument asks for a message. One recorder serves both
    // calls, so the single box can only come from the second.
    QCOMPARE(window->validateOneForm(1, 173), 0);
    QVERIFY(recorder.entries.isEmpty());
    QCOMPARE(window->validateOneForm(1, 173, true), 0);
    QCOMPARE(boxTexts(recorder),
             QStringList{QStringLiteral("This tax return passes validation check, there are no errors found.")});
}

void TestReturnValidation::at1FileInOutputFolder()
{
    m_main->addReturnView(nullptr, newPagedReturn(100, QStringLiteral("Acme Ltd")).release());
    Form_Return *window = m_main->currentReturnWindow();
    // The certification mode writes the file although the new return's T2
    // reports what it lacks.
    GetTabWndApp()->config.MODEDEBUG = true;
    // The output path has only been set so far; this makes sure it can be used before the file is
    // created.
    QVERIFY(m_main->ensureWorkingFolder(nullptr));
    MsgRecorder recorder(QMessageBox::Yes);
    recorder.onDialog = [](QDialog *) { return int(QDialog::Accepted); };
    CString path;
    // Zero means success, and path then holds the full name of the file.
    QCOMPARE(window->createAT1Netfile(4, path), 0);
    QVERIFY2(path.m_str.startsWith(m_dir.path() + QStringLiteral("/pdf/")), qPrintable(path.m_str));
    QVERIFY(path.m_str.endsWith(QStringLiteral("_AT1NET.xml")));
    QFile file(path.m_str);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    // The closing tag at the very end shows that the file was written completely.
    QVERIFY2(xml.contains("<ProgramCode>01</ProgramCode>") && xml.endsWith("</ReturnSubmission>\n"), xml.constData());
}

void TestReturnValidation::at1FileRefusedWithErrors()
{
    Form_Return *window = openReturn(903);
    MsgRecorder recorder(QMessageBox::No);
    recorder.onDialog = [](QDialog *) { return int(QDialog::Rejected); };
    CString path;
    // With the mode off, the four messages at 903 stop the filing with 118 instead of 0.
    QCOMPARE(window->createAT1Netfile(4, path), 118);
    QVERIFY(dialogsShown(recorder).contains(QLatin1String(kValidationDialog)));
}

void TestReturnValidation::workingFolder()
{
    // A plain file where a folder is needed makes creation fail whatever rights the user has,
    // which changed permissions would not.
    const QString blocker = m_dir.path() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    CString &folder = GetTabWndApp()->config.RetPdfPath;
    // A copy, because folder refers to the setting itself and is overwritten next.
    const CString kept = folder;
    folder = CString(blocker + QStringLiteral("/pdf"));
    MsgRecorder recorder;
    QVERIFY(!m_main->ensureWorkingFolder(m_main));
    // Put back before the message is compared, as a failing QCOMPARE leaves the function at once
    // and later tests need the real path.
    folder = kept;
    QCOMPARE(recorder.entries.size(), 1);
    QVERIFY(recorder.entries.first().text.startsWith(QStringLiteral("Quorvin cannot write to the working folder (")
                                                     + blocker + QStringLiteral("/pdf). Please allow write access")));
    QVERIFY(m_main->ensureWorkingFolder(m_main));
    // Still one entry: a usable folder is accepted without a message.
    QCOMPARE(recorder.entries.size(), 1);
}

void TestReturnValidation::preferencesCommand()
{
    QAction *action = m_main->findChild<QAction *>(QStringLiteral("actionPreference"));
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    MsgRecorder recorder;
    recorder.onDialog = [](QDialog *) { return int(QDialog::Rejected); };
    // The handler has to be set before this, since trigger() runs the connected slots before it
    // returns.
    action->trigger();
    QCOMPARE(dialogsShown(recorder), QStringList{QStringLiteral("PreferenceDlg")});
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestReturnValidation)
#include "tst_returnvalidation.moc"
