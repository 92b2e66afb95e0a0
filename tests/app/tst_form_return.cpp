/*
 * Drives the window of an open return as a user would, by choosing tree items, typing amounts,
 * saving, closing and using dialogs, and then checks the window, the document and the stored file.
 * A typical test writes a return with the amount 100, opens it through m_main and finds the
 * widgets by object name. A finished edit goes from the line edit into the form, and recalculation
 * carries it on to the other pages and the result panel. It reaches the disk with a save, and
 * storedAmount() reads it back from there. Answers to boxes and dialogs must be in place before
 * the action that raises them, since a modal dialog holds up the test until it is closed.
 */
#include "windows/form_return.h"

#include "apphome.h"
#include "modalwatch.h"
#include "msgrecorder.h"
#include "returnwindowfixture.h"
#include "windowtestcase.h"

#include "core/fields.h"
#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"
#include "shell/tabwndapp.h"
#include "taxnote/taxdata_taxnote.h"
#include "widgets/basetaxpage.h"
#include "widgets/events.h"
#include "widgets/lineedits.h"
#include "windows/actionshowreturn.h"
#include "windows/filedialogseam.h"
#include "windows/folderview.h"
#include "windows/mainwindow.h"

#include <QFileDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

const ENUMTYPE_FORM kT2 = ENUMTYPE_FORM(1);
const ENUMTYPE_FORM kSch8 = ENUMTYPE_FORM(12);

// A file that cannot be opened gives the same empty array as an empty file. The comparisons below
// therefore start from a file that was written successfully.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lookup goes by object name, so a renamed tree makes this return null.
FolderView *treeOf(Form_Return *window)
{
    return window->findChild<FolderView *>(QStringLiteral("treeFolderView"));
}

QTabWidget *tabsOf(Form_Return *window)
{
    return window->findChild<QTabWidget *>(QStringLiteral("tabForm"));
}

// Reads the label without a null check, so the window must contain lblFormDesc.
QString formTitle(Form_Return *window)
{
    return window->findChild<QLabel *>(QStringLiteral("lblFormDesc"))->text();
}

// The page index counts from 0. The result is null when the form shown has fewer pages or the page
// has no such edit.
DoubleLineEdit *editOf(Form_Return *window, int page, const char *name)
{
    const QList<BaseTaxPage *> &pages = window->getPages();
    return page < pages.size() ? pages.at(page)->findChild<DoubleLineEdit *>(QLatin1String(name)) : nullptr;
}

// Selecting the tree item is the whole step: the window reacts to it by building the pages.
void showPagedForm(Form_Return *window)
{
    treeOf(window)->selectItemOf(FROM_FORM, pagedForm(*window->document()));
}

// Types into the page's amount edit as a user would; finish presses Return.
void typeAmount(Form_Return *window, const QString &text, bool finish = true)
{
    // A failing QVERIFY leaves just this helper. The calling test is marked as failed but goes on.
    DoubleLineEdit *edit = editOf(window, 0, "fld_Amount");
    QVERIFY(edit);
    edit->setFocus();
    // Selects the old text so that typing replaces it. Otherwise "250" would be added to the "100"
    // already there.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Without Return the text stays in the edit as unfinished input, which is what the tests of
    // pending edits need.
    if (finish)
        QTest::keyClick(edit, Qt::Key_Return);
}

// Answers the next save-file question with the path, or cancels it when
// empty; later questions go to the real dialog again.
void answerFileDialog(const QString &path)
{
    // The path is captured by copy, because the question comes after this function has returned.
    setSaveFileAsker([path](QWidget *, const QString &, const QString &, const QString &) {
        setSaveFileAsker(FileAsker());
        return path;
    });
}

} // namespace

// The main window m_main and the folder m_dir come from the base class. The tests expect to start
// without open returns: they count 0 or 1 of them at the end and expect the first window to be
// called "Return 1".
class TestFormReturn : public WindowTestCase
{
    Q_OBJECT
private slots:
    void initTestCase();

    void editRecalculateSaveReopen();
    void editInProgressIsSaved();
    void pagesOfTheChosenForm();
    void startAndResultItems();
    void groupItemKeepsPages();
    void saveIntoUnwritableFolderKeepsFileAndWindow();
    void untitledSaveFailureKeepsItUntitled();
    void queryClose_data();
    void queryClose();
    void untitledClose_data();
    void untitledClose();
    void savedAfterAddingFormsIsUnchanged();
    void gifiEditCountsAsChange();
    void saveBeforeOutput_data();
    void saveBeforeOutput();
    void forwardEditAsksBeforeNavigating_data();
    void forwardEditAsksBeforeNavigating();
    void navigateToForm_data();
    void navigateToForm();
    void navigatingAddsOneCopyOnly();
    void addTaxForm_data();
    void addTaxForm();
    void arrangeFormOrder_data();
    void arrangeFormOrder();
    void addGifiScheduleOncePerReturn();
    void removeSelected_data();
    void removeSelected();
    void removeShownFormDropsItsPages();
    void paneWidth_data();
    void paneWidth();
    void toggleTreePane();
    void colourTheme_data();
    void colourTheme();
    void fontSizeRebuildsPages();
    void selectedRowPainting();
    void cutCaptionsGetToolTips();
    void displayNamesAndRecentFile();
    void selectedFormItem();
    void filingTypeNames_data();
    void filingTypeNames();

private:
    // Shows a main window with the return file opened in it.
    Form_Return *open(const QString &file);
};

void TestFormReturn::initTestCase()
{
    // A failure here or in the next check keeps Qt Test from running the other slots, which need
    // both the pages and a folder to write to.
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
    QVERIFY(m_dir.isValid());
}

Form_Return *TestFormReturn::open(const QString &file)
{
    m_main->openReturnFile(file);
    // The window is asked for separately, so the result is whichever return window is current
    // after the opening.
    return m_main->currentReturnWindow();
}

void TestFormReturn::editRecalculateSaveReopen()
{
    const QString file = path("edit.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    QVERIFY(window);
    // Opening and its first calculation must not count as a change, or each return would ask to be
    // saved on closing.
    QVERIFY(!window->isModified());
    showPagedForm(window);
    CTaxData_Form *form = pagedForm(*window->document());
    QCOMPARE(window->getCurrentForm(), form);

    // Return finishes the edit: 250 goes into the form, and the total calculated from it becomes
    // 500.
    typeAmount(window, "250");
    QCOMPARE(amountOf(form), 250.0);
    // The whole return was recalculated and every page refilled.
    QCOMPARE(amountOf(form, 200), 500.0);
    // Nothing was typed on the second page, so the 500 there can only have come from the form.
    QCOMPARE(editOf(window, 1, "fld_Total")->getDouble(), 500.0);
    QVERIFY2(m_main->getResultPanel()->text().contains(QLatin1String("AB Total: 500.00")),
             qPrintable(m_main->getResultPanel()->text()));
    QVERIFY(window->isModified());

    m_main->actionSaveReturn();
    QCOMPARE(m_main->getSavePanel()->text(), QStringLiteral("File saved"));
    QVERIFY(!window->isModified());
    // Reads the file, not the document in memory, to prove that the save reached the disk.
    QCOMPARE(storedAmount(file), 250.0);

    // Reopened, the edit is there.
    {
        // Just saved, the return must close without a question. The recorder lives in its own
        // block so that it ends with this step.
        MsgRecorder quiet;
        m_main->actionCloseReturn();
        QVERIFY(quiet.entries.isEmpty());
    }
    // The first window was closed, so its window, document and form pointers are not used any
    // more. The value is read through the new window.
    Form_Return *again = open(file);
    QVERIFY(again);
    QCOMPARE(amountOf(pagedForm(*again->document())), 250.0);
}

void TestFormReturn::editInProgressIsSaved()
{
    const QString file = path("pending.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    showPagedForm(window);
    // The edit is left unfinished. Saving has to take its text over first, or the file would still
    // hold 100.
    typeAmount(window, "333", false);
    m_main->actionSaveReturn();
    QCOMPARE(storedAmount(file), 333.0);
}

void TestFormReturn::pagesOfTheChosenForm()
{
    const QString file = path("pages.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    showPagedForm(window);
    QTabWidget *tabs = tabsOf(window);
    QCOMPARE(tabs->count(), 2);
    // Tab index 0 is "Page 1". The tool tip repeats the tab text.
    for (int i = 0; i < 2; ++i) {
        const QString title = QStringLiteral("Page %1").arg(i + 1);
        QCOMPARE(tabs->tabText(i), title);
        QCOMPARE(tabs->tabToolTip(i), title);
        // A tab holds a scrolling frame and not the page itself, which is why the other checks
        // take the pages from getPages().
        QVERIFY(qobject_cast<ScrollTaxForm *>(tabs->widget(i)));
    }
    QCOMPARE(formTitle(window), QString::fromLatin1(getFormInfo(kPagedForm).title));
    QCOMPARE(editOf(window, 0, "fld_Amount")->getDouble(), 100.0);
    QVERIFY(window->getPages().first()->styleSheet().contains(QLatin1String("font-size: 12pt")));
}

void TestFormReturn::startAndResultItems()
{
    const QString file = path("start.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    FolderView *tree = treeOf(window);
    // The start item stands for no form: it shows one tab with a help page and leaves
    // getCurrentForm() at null.
    tree->setCurrentItem(tree->startItem());
    QTabWidget *tabs = tabsOf(window);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Start"));
    auto *browser = static_cast<ScrollTaxForm *>(tabs->widget(0))->findChild<QTextBrowser *>();
    QVERIFY(browser);
    QVERIFY(browser->source().toLocalFile().endsWith(QLatin1String("/help/blmr_start.html")));
    QCOMPARE(window->getCurrentForm(), nullptr);

    // Counted beforehand to show that choosing Result displays the summary already in the return
    // and adds no form.
    const int forms = window->document()->m_formList.size();
    tree->setCurrentItem(tree->resultItem());
    QCOMPARE(window->getCurrentForm(), window->document()->getFormData(ENUMTYPE_FORM(11), false));
    QCOMPARE(window->document()->m_formList.size(), forms);
    // The summary has no pages: nothing shown, no title.
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(formTitle(window), QString());
}

void TestFormReturn::groupItemKeepsPages()
{
    const QString file = path("group.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    showPagedForm(window);
    BaseTaxPage *first = window->getPages().first();
    FolderView *tree = treeOf(window);
    // A group has nothing of its own to show, so the pages of the last form stay, the very same
    // objects. The current form becomes null all the same.
    tree->setCurrentItem(tree->formsGroup());
    QCOMPARE(tabsOf(window)->count(), 2);
    QCOMPARE(window->getPages().first(), first);
    QCOMPARE(window->getCurrentForm(), nullptr);
    showPagedForm(window);
    QCOMPARE(tabsOf(window)->count(), 2);
    // Choosing the form again builds new pages even though the old ones were still shown. The old
    // pointer is just compared here, not used.
    QVERIFY(window->getPages().first() != first);
}

void TestFormReturn::saveIntoUnwritableFolderKeepsFileAndWindow()
{
    const QString folder = path("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/locked.t26");
    QVERIFY(writePagedReturn(file, 100));
    // Kept to show byte for byte that a failed save leaves the old file as it was.
    const QByteArray before = fileBytes(file);
    Form_Return *window = open(file);
    showPagedForm(window);
    typeAmount(window, "250");
    {
        MsgRecorder recorder;
        // The lock ends with the block, so the folder can be written to again for the checks and
        // the steps that follow.
        UnwritableFolder lock(folder);
        m_main->actionSaveReturn();
        QCOMPARE(recorder.entries.size(), 1);
        QVERIFY2(recorder.entries.first().text.startsWith(QLatin1String("The return could not be saved to")),
                 qPrintable(recorder.entries.first().text));
    }
    QCOMPARE(m_main->getSavePanel()->text(), QStringLiteral("File not saved"));
    QCOMPARE(fileBytes(file), before);
    // The listing also shows that the failed save left no additional file behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("locked.t26")});
    // The failed save must not clear the change, or the next close would drop the edit without
    // asking.
    QVERIFY(window->isModified());

    // Closing and choosing to save fails the same way: the window stays.
    {
        MsgRecorder recorder(QMessageBox::Yes);
        UnwritableFolder lock(folder);
        m_main->actionCloseReturn();
        // Two messages: the question, answered with Yes, and then the report that saving failed.
        QCOMPARE(recorder.entries.size(), 2);
    }
    QCOMPARE(m_main->currentReturnWindow(), window);
    QCOMPARE(m_main->getOpenReturnCount(), 1);
    QVERIFY(window->isModified());
    // The refused close must leave the window in working order, with both pages still in place.
    QCOMPARE(window->getPages().size(), 2);
    QCOMPARE(fileBytes(file), before);
}

void TestFormReturn::untitledSaveFailureKeepsItUntitled()
{
    const QString folder = path("lockednew");
    QVERIFY(QDir().mkpath(folder));
    // release() gives the document out of the unique pointer, so this test no longer owns it.
    // Without a file behind it the return is untitled.
    m_main->addReturnView(nullptr, newPagedReturn(100, QStringLiteral("New Co")).release());
    Form_Return *window = m_main->currentReturnWindow();
    {
        MsgRecorder recorder;
        UnwritableFolder lock(folder);
        // Supplies the file name for the one question that saving an untitled return asks.
        answerFileDialog(folder + QStringLiteral("/new.t26"));
        m_main->actionSaveReturn();
        QCOMPARE(recorder.entries.size(), 1);
    }
    QCOMPARE(m_main->getSavePanel()->text(), QStringLiteral("File not saved"));
    // The chosen name is adopted after a successful save, not before. A failed one leaves the
    // return without a file and its captions unchanged.
    QVERIFY(!window->hasReturnFile());
    QCOMPARE(window->getDisplayFileName(), QStringLiteral("Untitled (unsaved)"));
    QCOMPARE(window->getShowAction()->text(), QStringLiteral("Return 1 - Untitled (unsaved)"));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/new.t26")));

    // A name without the extension gets it.
    answerFileDialog(path("named"));
    // The answer given for the first attempt was used up, so this save needed one of its own.
    m_main->actionSaveReturn();
    QCOMPARE(m_main->getSavePanel()->text(), QStringLiteral("File saved"));
    QCOMPARE(storedAmount(path("named.t26")), 100.0);
    QVERIFY(m_main->windowTitle().endsWith(QDir::toNativeSeparators(path("named.t26"))));
    // Title and menu entry follow the new name. The separators are converted because both show the
    // path in the form of the platform.
    QCOMPARE(window->getShowAction()->text(),
             QStringLiteral("Return 1 - %1").arg(QDir::toNativeSeparators(path("named.t26"))));
}

void TestFormReturn::queryClose_data()
{
    // asked tells whether a question is expected and closed whether the window goes. stored is the
    // amount on disk at the end: 100 unless the answer leads to a save, then 250.
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<double>("stored");
    QTest::addRow("unchanged: closes without a question") << false << int(QMessageBox::Yes) << false << true << 100.0;
    QTest::addRow("changed, Cancel: stays with its pages") << true << int(QMessageBox::Cancel) << true << false << 100.0;
    // Dismissing the box counts as Cancel, so the edit is not lost by accident.
    QTest::addRow("changed, box closed: stays") << true << int(QMessageBox::NoButton) << true << false << 100.0;
    QTest::addRow("changed, No: closes unsaved") << true << int(QMessageBox::No) << true << true << 100.0;
    QTest::addRow("changed, Yes: saves and closes") << true << int(QMessageBox::Yes) << true << true << 250.0;
}

void TestFormReturn::queryClose()
{
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(double, stored);
    const QString file = path("close.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    showPagedForm(window);
    if (edit)
        typeAmount(window, "250");
    // Set up after the typing, so it records just what closing brings up.
    MsgRecorder recorder(answer);
    m_main->actionCloseReturn();
    QCOMPARE(recorder.entries.size(), asked ? 1 : 0);
    if (asked) {
        // The comparison is exact: a missing or additional button fails it.
        QCOMPARE(recorder.entries.first().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QVERIFY(recorder.entries.first().text.startsWith(
            QLatin1String("Do you want to save changed data to return file before closing?")));
    }
    QCOMPARE(m_main->getOpenReturnCount(), closed ? 0 : 1);
    // The pages must survive a close that was called off.
    if (!closed)
        QCOMPARE(window->getPages().size(), 2);
    // Read from the disk, which works whether or not the window is still open.
    QCOMPARE(storedAmount(file), stored);
}

void TestFormReturn::untitledClose_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closed");
    QTest::addRow("No: discarded on the user's word") << int(QMessageBox::No) << QString() << true;
    // An empty saveAs stands for a cancelled file dialog. Nothing was saved then, so the return
    // must stay open.
    QTest::addRow("Yes, save dialog cancelled: stays") << int(QMessageBox::Yes) << QString() << false;
    QTest::addRow("Yes, saved: closes") << int(QMessageBox::Yes) << "untitled.t26" << true;
}

void TestFormReturn::untitledClose()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    m_main->addReturnView(nullptr, newPagedReturn(100, QStringLiteral("New Co")).release());
    MsgRecorder recorder(answer);
    // Prepared for Yes alone, because No leads to no file dialog. An answer that nobody asks for
    // would remain in place for a later test.
    if (answer == QMessageBox::Yes)
        answerFileDialog(saveAs.isEmpty() ? QString() : path(saveAs));
    m_main->actionCloseReturn();
    // An untitled return is always asked about: nothing of it is on disk.
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(m_main->getOpenReturnCount(), closed ? 0 : 1);
    if (!saveAs.isEmpty())
        QCOMPARE(storedAmount(path(saveAs)), 100.0);
}

void TestFormReturn::savedAfterAddingFormsIsUnchanged()
{
    const QString file = path("added.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    // The note and Schedule 8 enter the document without any typing on a page, and the return
    // still counts as modified.
    window->addTaxNote();
    window->navigateToForm(kSch8);
    QVERIFY(window->isModified());
    m_main->actionSaveReturn();
    // The save must take the added entries into the state that later changes are measured against.
    // Otherwise closing would ask about them again.
    QVERIFY(!window->isModified());
    MsgRecorder recorder;
    m_main->actionCloseReturn();
    QVERIFY(recorder.entries.isEmpty());
    QCOMPARE(m_main->getOpenReturnCount(), 0);
}

void TestFormReturn::gifiEditCountsAsChange()
{
    const QString file = path("gifi.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    // Adding the schedule is a change by itself, so it is saved first. After that the return is
    // unmodified and the edit below is the sole difference.
    window->addGIFISchedule(GIFI_NONFARM_INCOME);
    QVERIFY(window->isModified());
    m_main->actionSaveReturn();
    QVERIFY(!window->isModified());
    CTaxData_Form *sheet = window->document()->FindGIFISchedule(GIFI_BALANCE, 0, false);
    QVERIFY(sheet);
    CFloatField *amount = nullptr;
    // Stops at the first amount field of the schedule. The cast gives null for other kinds of
    // field, so amount ends up null if there is none.
    for (CField *field : sheet->m_fields)
        if ((amount = dynamic_cast<CFloatField *>(field)))
            break;
    QVERIFY(amount);
    // Writes straight into the field and tells the window nothing. isModified() must therefore
    // notice it from the data of the GIFI schedule.
    amount->m_value += 1000.0;
    QVERIFY(window->isModified());
}

void TestFormReturn::saveBeforeOutput_data()
{
    // A result of 1 means that output may go on, 0 that it must stop. messages counts the question
    // and a possible error report, so the row with the failing save expects 2.
    QTest::addColumn<bool>("titled");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("messages");
    QTest::addColumn<double>("stored");
    // There is no file to read back for this row, so its stored value is not checked.
    QTest::addRow("no file: stop, saying so") << false << false << int(QMessageBox::Ok) << false << 0 << 1 << 0.0;
    QTest::addRow("unchanged: go on, nothing asked") << true << false << int(QMessageBox::Yes) << false << 1 << 0 << 100.0;
    QTest::addRow("changed, declined: stop") << true << true << int(QMessageBox::No) << false << 0 << 1 << 100.0;
    QTest::addRow("changed, agreed: saved") << true << true << int(QMessageBox::Yes) << false << 1 << 1 << 250.0;
    QTest::addRow("changed, save fails: stop") << true << true << int(QMessageBox::Yes) << true << 0 << 2 << 100.0;
}

void TestFormReturn::saveBeforeOutput()
{
    QFETCH(bool, titled);
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(bool, locked);
    QFETCH(int, result);
    QFETCH(int, messages);
    QFETCH(double, stored);
    const QString folder = path("output");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/output.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = nullptr;
    if (titled) {
        window = open(file);
    } else {
        m_main->addReturnView(nullptr, newPagedReturn(100, QStringLiteral("New Co")).release());
        window = m_main->currentReturnWindow();
    }
    showPagedForm(window);
    // The edit is left unfinished, so the question also depends on pending input being counted as
    // a change.
    if (edit)
        typeAmount(window, "250", false);
    MsgRecorder recorder(answer);
    // Locks the folder for the row that needs it; the other rows hold a null pointer.
    std::unique_ptr<UnwritableFolder> lock(locked ? new UnwritableFolder(folder) : nullptr);
    QString written;
    QCOMPARE(window->saveBeforeOutput(written, true), result);
    // Ends the lock by hand, so that the folder is back to normal before the file is read.
    lock.reset();
    QCOMPARE(recorder.entries.size(), messages);
    if (titled)
        QCOMPARE(storedAmount(file), stored);
}

void TestFormReturn::forwardEditAsksBeforeNavigating_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addRow("Yes: the form is added and shown") << int(QMessageBox::Yes) << true;
    QTest::addRow("No: nothing changes") << int(QMessageBox::No) << false;
}

void TestFormReturn::forwardEditAsksBeforeNavigating()
{
    QFETCH(int, answer);
    QFETCH(bool, shown);
    const QString file = path("forward.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    // Schedule 8 must be missing at first, or its presence after a Yes would prove nothing.
    QVERIFY(!window->document()->hasForm(kSch8));
    MsgRecorder recorder(answer);
    EventForwardEdit event(kSch8);
    // sendEvent() delivers the event at once, so question, answer and navigation are over when it
    // returns. The result true shows that the window handled the event.
    QVERIFY(QCoreApplication::sendEvent(window, &event));
    QCOMPARE(messageTexts(recorder), QStringList{QStringLiteral("Do you want to go to form [Schedule 8 - Capital Cost Allowance]?")});
    QCOMPARE(window->document()->hasForm(kSch8), shown);
    ENUMTYPE_FROM category = FROM_NONE;
    CTaxData_Form *selected = treeOf(window)->getSelectedData(&category);
    // After No there is no Schedule 8 and getFormData() gives null. The final "&& selected" keeps
    // two null pointers from passing as "shown".
    QCOMPARE(selected == window->document()->getFormData(kSch8, false) && selected, shown);
}

void TestFormReturn::navigateToForm_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("selected");
    QTest::addRow("a form of the return") << int(FROM_FORM) << kPagedForm << "paged";
    QTest::addRow("a GIFI schedule of the return") << int(FROM_GIFI) << int(GIFI_BALANCE) << "balance";
    // onNavigateToForm() goes to what is there and adds nothing, unlike navigateToForm(), which
    // the next test uses.
    QTest::addRow("a form not in the return: not added") << int(FROM_FORM) << int(kSch8) << "start";
    QTest::addRow("a note: nothing") << int(FROM_TAXNOTE) << 1 << "start";
}

void TestFormReturn::navigateToForm()
{
    QFETCH(int, category);
    QFETCH(int, type);
    QFETCH(QString, selected);
    const QString file = path("goto.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    IndividualTaxData *doc = window->document();
    FolderView *tree = treeOf(window);
    // A known starting point: if the start item is still selected afterwards, the call did
    // nothing.
    tree->setCurrentItem(tree->startItem());
    const int forms = doc->m_formList.size();
    window->onNavigateToForm(ENUMTYPE_FROM(category), type);
    // Holds for each row: the number of forms stays the same whether or not the target was found.
    QCOMPARE(doc->m_formList.size(), forms);
    ENUMTYPE_FROM found = FROM_NONE;
    CTaxData_Form *data = tree->getSelectedData(&found);
    if (selected == QLatin1String("start")) {
        QCOMPARE(tree->getSelectedItem(), tree->startItem());
    } else if (selected == QLatin1String("paged")) {
        QCOMPARE(data, pagedForm(*doc));
        QCOMPARE(window->getCurrentForm(), data);
    } else {
        // The category is checked too, because form types and GIFI types are both plain numbers
        // and could be mixed up.
        QCOMPARE(int(found), int(FROM_GIFI));
        QCOMPARE(data, doc->FindGIFISchedule(GIFI_BALANCE, 0, false));
    }
}

void TestFormReturn::navigatingAddsOneCopyOnly()
{
    const QString file = path("navigate.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    IndividualTaxData *doc = window->document();
    const ENUMTYPE_FORM multi = ENUMTYPE_FORM(Multi_Forms_Info[0]);
    // Counts afresh at each call. The comparison yields 0 or 1 and is added up.
    auto copies = [doc, multi] {
        int n = 0;
        for (const STRUCT_TAXFORM_ENTRY *entry : doc->m_formList)
            n += entry->formType == multi;
        return n;
    };
    window->navigateToForm(multi);
    const int first = copies();
    // The return could hold several copies of this type, but navigating must go to the existing
    // one instead of adding another.
    window->navigateToForm(multi);
    QCOMPARE(copies(), first);
    // Zero is accepted too, for a type of which the return gets no copy.
    QVERIFY(first <= 1);
}

void TestFormReturn::addTaxForm_data()
{
    QTest::addColumn<QString>("button");
    // times repeats the whole round through the dialog. A second round with the same button must
    // end in a message and leave the counts at those of the first.
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("addedForms");
    QTest::addColumn<int>("addedSchedules");
    QTest::addRow("Schedule 8: added at the end of the forms") << "btnAddSch8" << 1 << QStringList() << 1 << 0;
    QTest::addRow("Schedule 8 twice: once only")
        << "btnAddSch8" << 2 << QStringList{"This tax form is already in the tax return."} << 1 << 0;
    QTest::addRow("opening balance twice: once only")
        << "btnAddSch101" << 2 << QStringList{"The tax form or GIFI schedule is already in the tax return."} << 0 << 1;
    // An empty button name stands for cancelling the dialog.
    QTest::addRow("cancelled: nothing") << QString() << 1 << QStringList() << 0 << 0;
}

void TestFormReturn::addTaxForm()
{
    QFETCH(QString, button);
    QFETCH(int, times);
    QFETCH(QStringList, messages);
    QFETCH(int, addedForms);
    QFETCH(int, addedSchedules);
    const QString file = path("addform.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    FolderView *tree = treeOf(window);
    // Both counts are taken before the dialog, since the return already contains forms and the
    // expectations are increases.
    const int forms = tree->formsGroup()->childCount();
    const int schedules = tree->gifiGroup()->childCount();
    MsgRecorder recorder;
    for (int i = 0; i < times; ++i) {
        // Has to be arranged before the action: trigger() opens the modal dialog and returns when
        // it has been closed. It is arranged anew in each round, one for each dialog.
        whenModalOfClass("AddTaxFormDlg", [button](QWidget *dialog) {
            if (button.isEmpty())
                static_cast<QDialog *>(dialog)->reject();
            else
                dialog->findChild<QPushButton *>(button)->click();
        });
        QAction *add = m_main->findChild<QAction *>(QStringLiteral("actionAdd_a_Tax_Form"));
        // A disabled action ignores trigger(), so this check gives a clearer failure than a dialog
        // that does not appear.
        QVERIFY(add->isEnabled());
        add->trigger();
    }
    QCOMPARE(messageTexts(recorder), messages);
    QCOMPARE(tree->formsGroup()->childCount(), forms + addedForms);
    QCOMPARE(tree->gifiGroup()->childCount(), schedules + addedSchedules);
    // forms was the old number of rows and so is the index of the first new one: the form was
    // added at the end.
    if (addedForms)
        QCOMPARE(tree->formsGroup()->child(forms)->text(0), QStringLiteral("Schedule 8 - Capital Cost Allowance"));
}

void TestFormReturn::arrangeFormOrder_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addRow("second form moved up: a change to save") << true;
    QTest::addRow("cancelled: nothing moves") << false;
}

void TestFormReturn::arrangeFormOrder()
{
    QFETCH(bool, accept);
    const QString file = path("order.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    FolderView *tree = treeOf(window);
    QStringList before;
    for (int i = 0; i < tree->formsGroup()->childCount(); ++i)
        before << tree->formsGroup()->child(i)->text(0);
    // Moving the second form up takes at least two forms.
    QVERIFY(before.size() >= 2);
    // Prepared in advance, because the dialog blocks inside trigger().
    whenModalOfClass("DlgChangeFormOrder", [accept](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listFormsWgt"));
        // Row 1 moved up changes places with row 0. The move is made in both cases; they differ in
        // the button that ends the dialog.
        list->setCurrentRow(1);
        dialog->findChild<QPushButton *>(QStringLiteral("btnUp"))->click();
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    QAction *arrange = m_main->findChild<QAction *>(QStringLiteral("actionArrange_Order_of_Tax_Forms"));
    QVERIFY(arrange->isEnabled());
    arrange->trigger();
    QStringList after;
    for (int i = 0; i < tree->formsGroup()->childCount(); ++i)
        after << tree->formsGroup()->child(i)->text(0);
    // The expected order is the old one with its first two captions exchanged. After Cancel it is
    // the old one as it was.
    if (accept)
        before.swapItemsAt(0, 1);
    QCOMPARE(after, before);
    // Cancel must drop the move made in the dialog list and leave the return unmodified.
    QCOMPARE(window->isModified(), accept);
}

void TestFormReturn::addGifiScheduleOncePerReturn()
{
    const QString file = path("gifionce.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    FolderView *tree = treeOf(window);
    MsgRecorder recorder;
    window->addGIFISchedule(GIFI_BALANCE101);
    // The first call adds the schedule silently, the second one is refused with a message.
    QVERIFY(recorder.entries.isEmpty());
    window->addGIFISchedule(GIFI_BALANCE101);
    QCOMPARE(messageTexts(recorder), QStringList{QStringLiteral("The tax form or GIFI schedule is already in the tax return.")});
    const int shown = tree->gifiGroup()->childCount();
    // This type may occur more than once, so both calls add a row.
    window->addGIFISchedule(GIFI_NONFARM_INCOME);
    window->addGIFISchedule(GIFI_NONFARM_INCOME);
    QCOMPARE(tree->gifiGroup()->childCount(), shown + 2);
    // Still the one message from before: neither non-farm statement brought up another.
    QCOMPARE(recorder.entries.size(), 1);
}

void TestFormReturn::removeSelected_data()
{
    // remove is the row of the note to take out, and -1 means trying to remove the T2. The number
    // in "note 1" counts among the notes that are left.
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QString>("selectedAfter");
    // Of rows 0, 1 and 2 the last one goes. No note follows it, so the one before it is selected,
    // row 1 of the remaining two.
    QTest::addRow("last of three notes: the second is selected") << 3 << 2 << "note 1";
    QTest::addRow("first of three notes: the next is selected") << 3 << 0 << "note 0";
    QTest::addRow("the only note: the T2 is selected") << 1 << 0 << "T2";
    QTest::addRow("the T2: refused") << 0 << -1 << "T2";
}

void TestFormReturn::removeSelected()
{
    QFETCH(int, notes);
    QFETCH(int, remove);
    QFETCH(QString, selectedAfter);
    const QString file = path("remove.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    IndividualTaxData *doc = window->document();
    FolderView *tree = treeOf(window);
    for (int i = 0; i < notes; ++i)
        window->addTaxNote();
    // The notes in their order before the removal. Taking the chosen one out gives both the
    // expected list and the position of the note to be selected.
    QList<TaxData_TaxNote *> kept;
    for (const STRUCT_TAXNOTE_ENTRY &entry : doc->m_noteList)
        kept << entry.data;
    MsgRecorder recorder;
    if (remove >= 0) {
        tree->setCurrentItem(tree->notesGroup()->child(remove));
        kept.removeAt(remove);
    } else {
        tree->selectItemOf(FROM_FORM, doc->getFormData(kT2, false));
    }
    m_main->actionRemoveSelected();
    // The refusal is a message, and the T2 must still be in the return after it.
    if (remove < 0) {
        QCOMPARE(messageTexts(recorder), QStringList{QStringLiteral(
                                      "This tax form can NOT be removed, because it's mandatory or necessary for other "
                                      "tax slips/forms.")});
        QVERIFY(doc->hasForm(kT2));
    } else {
        QVERIFY(recorder.entries.isEmpty());
    }
    QCOMPARE(doc->m_noteList.size(), kept.size());
    QCOMPARE(tree->notesGroup()->childCount(), kept.size());
    ENUMTYPE_FROM category = FROM_NONE;
    CTaxData_Form *selected = tree->getSelectedData(&category);
    if (selectedAfter == QLatin1String("T2")) {
        QCOMPARE(selected, doc->getFormData(kT2, false));
    } else {
        QCOMPARE(int(category), int(FROM_TAXNOTE));
        // section() takes the part after the blank, so "note 1" gives index 1 in the list of kept
        // notes.
        QCOMPARE(selected, static_cast<CTaxData_Form *>(kept.at(selectedAfter.section(' ', 1).toInt())));
    }
}

void TestFormReturn::removeShownFormDropsItsPages()
{
    const QString file = path("removeshown.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    IndividualTaxData *doc = window->document();
    CTaxData_Form *form = pagedForm(*doc);
    // A form that the return needs is refused, as the T2 is in the test above, so the removal
    // could not be tested.
    if (doc->IsFormNeeded(ENUMTYPE_FORM(kPagedForm)))
        QSKIP("the paged form is mandatory for its province");
    showPagedForm(window);
    QCOMPARE(window->getCurrentForm(), form);
    m_main->actionRemoveSelected();
    QVERIFY(!doc->hasForm(ENUMTYPE_FORM(kPagedForm)));
    // The form is gone by now, so its pointer is just compared. A window still holding it would
    // work on an object that no longer exists.
    QVERIFY(window->getCurrentForm() != form);
    // No page that is still listed may refer to the removed form either.
    for (BaseTaxPage *page : window->getPages())
        QVERIFY(page->formData() != form);
    // The pages still waiting for deletion write nothing any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFormReturn::paneWidth_data()
{
    // windowWidth decides whether the default of 270 fits. setting is the width asked for and
    // expected the one that results, with 1 standing for a collapsed pane.
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("expected");
    QTest::addRow("below 10 on a wide window: 270") << 1000 << 5 << 270;
    QTest::addRow("wider than the window: 270") << 1000 << 5000 << 270;
    QTest::addRow("a width in range stays") << 1000 << 200 << 200;
    // Too small a setting would become 270, but a window of 240 has no room for that, so the pane
    // is collapsed instead.
    QTest::addRow("below 10 on a narrow window: collapsed") << 240 << 5 << 1;
}

void TestFormReturn::paneWidth()
{
    QFETCH(int, windowWidth);
    QFETCH(int, setting);
    QFETCH(int, expected);
    // A window of its own, of the width the case needs.
    IndividualTaxData *doc = new IndividualTaxData;
    Form_Return window(nullptr, doc, nullptr, nullptr, 1, 12);
    window.resize(windowWidth, 400);
    window.show();
    // The splitter has its real sizes once the window has been laid out, so measuring before this
    // would give wrong numbers.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    // Checks the premise of the row: the panes together must be no wider than 270 in the
    // collapsing case and wider in the others.
    QCOMPARE(total <= 270, expected == 1);
    window.setLeftPaneWidth(setting);
    const QList<int> sizes = splitter->sizes();
    // Whatever the left pane gains or loses goes to or comes from the right one.
    QCOMPARE(sizes.value(0) + sizes.value(1), total);
    // The splitter settles the exact width of a collapsed pane, so anything up to 10 is accepted.
    if (expected == 1)
        QVERIFY2(sizes.value(0) <= 10, qPrintable(QString::number(sizes.value(0))));
    else
        QCOMPARE(sizes.value(0), expected);
    window.saveLeftPaneSize();
    // The width in effect is stored, not the one asked for: a setting of 5 on the wide window is
    // saved as 270.
    QCOMPARE(GetTabWndApp()->config.LeftPaneSize.m_str, QString::number(sizes.value(0)));
}

void TestFormReturn::toggleTreePane()
{
    const QString file = path("toggle.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    auto *splitter = window->findChild<QSplitter *>(QStringLiteral("splitter"));
    splitter->setSizes({300, 700});
    // Read back, since the splitter adjusts 300 and 700 to the space it really has.
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    // The result tells whether the pane is open after the call: false when it was just hidden,
    // true when it is back.
    QVERIFY(!window->toggleTreePane());
    QVERIFY(splitter->sizes().value(0) <= 10);
    QCOMPARE(splitter->sizes().value(0) + splitter->sizes().value(1), total);
    QVERIFY(window->toggleTreePane());
    // The pane comes back with the default of 270, not with the 300 it had before.
    QCOMPARE(splitter->sizes().value(0), 270);
    QCOMPARE(splitter->sizes().value(1), total - 270);
}

void TestFormReturn::colourTheme_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("treeText");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("tabText");
    QTest::addRow("light") << "#c1fffd" << "#000000" << "#c1fffd" << "#2C5AA0";
    QTest::addRow("dark grey") << "#202020" << "#FFFFFF" << "#202020" << "#CCCCCC";
    // Text that is no colour is treated as light for choosing the text colour, yet goes into the
    // style sheet unchanged.
    QTest::addRow("no colour: light, text passed on") << "notacolor" << "#000000" << "notacolor" << "#2C5AA0";
    // An empty setting is replaced by white instead of being passed on.
    QTest::addRow("empty: the light background") << "" << "#000000" << "#FFFFFF" << "#2C5AA0";
}

void TestFormReturn::colourTheme()
{
    QFETCH(QString, colour);
    QFETCH(QString, treeText);
    QFETCH(QString, background);
    QFETCH(QString, tabText);
    // Set before the window is opened, so the window never sees a different colour.
    GetTabWndApp()->config.BKColor = colour;
    const QString file = path("theme.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    showPagedForm(window);
    window->applyColorTheme();
    const QString tree = treeOf(window)->styleSheet();
    // Text colour, background and font size must be the first rule of the sheet, as startsWith()
    // allows nothing before them.
    QVERIFY2(tree.startsWith(QStringLiteral("QTreeWidget {color: %1;background-color: %2;font-size: 12pt;")
                                 .arg(treeText, background)),
             qPrintable(tree));
    const QString tabs = tabsOf(window)->styleSheet();
    QVERIFY(tabs.contains(QStringLiteral("background: %1;padding: 4px;").arg(background)));
    QVERIFY(tabs.contains(QStringLiteral("color: %1;font-weight: normal;font-size: 8pt;").arg(tabText)));
    const QString page = window->getPages().first()->styleSheet();
    // White text means a dark theme, so the second argument is true for the #202020 row and false
    // for the others.
    QCOMPARE(page, Form_Return::makePageStyleSheet(12, treeText == QLatin1String("#FFFFFF")));
    QVERIFY(page.contains(QStringLiteral("QWidget {color: %1;font-size: 12pt;").arg(treeText)));
}

void TestFormReturn::fontSizeRebuildsPages()
{
    const QString file = path("font.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    showPagedForm(window);
    BaseTaxPage *before = window->getPages().first();
    window->setPageFontSize(16);
    // Page styles are made when the pages are built, so a new size brings new pages. The old
    // pointer is just compared.
    QVERIFY(window->getPages().first() != before);
    QVERIFY(window->getPages().first()->styleSheet().contains(QLatin1String("font-size: 16pt")));
    QVERIFY(treeOf(window)->styleSheet().contains(QLatin1String("font-size: 16pt")));
    // Rebuilding the pages must not change which form is shown.
    QCOMPARE(window->getCurrentForm(), pagedForm(*window->document()));
}

void TestFormReturn::selectedRowPainting()
{
    const QString file = path("paint.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    FolderView *tree = treeOf(window);
    QTreeWidgetItem *item = tree->formsGroup()->child(0);
    tree->setCurrentItem(item);
    // The rectangle is in viewport coordinates. The viewport is what gets grabbed, so the same
    // coordinates serve for the image.
    const QRect row = tree->visualItemRect(item);
    const QImage image = tree->viewport()->grab().toImage();
    // At half height the leftmost pixel of the row belongs to the solid blue bar that marks the
    // selection.
    QCOMPARE(image.pixelColor(row.left(), row.center().y()), QColor(0, 120, 212));
    // Inside the row: the background under a faint blue, not the style's selection colour.
    const QColor inside = image.pixelColor(row.right() - 3, row.top() + 3);
    // The pixel lies 3 in from the right and the top edge, away from the bar on the left.
    QVERIFY(inside != tree->palette().color(QPalette::Highlight));
    // Blends differ slightly, so a blue value from 242 upwards passes.
    QVERIFY(qAbs(inside.blue() - 253) < 12);
}

void TestFormReturn::cutCaptionsGetToolTips()
{
    const QString file = path("tips.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    FolderView *tree = treeOf(window);
    // Narrows the tree so that a caption of more than 40 characters no longer fits, while the
    // short "Start" still does.
    window->findChild<QSplitter *>(QStringLiteral("splitter"))->setSizes({120, 900});
    QTreeWidgetItem *shortItem = tree->startItem();
    QTreeWidgetItem *longItem = nullptr;
    // Goes through the whole group, so the last long caption is the one used.
    for (int i = 0; i < tree->formsGroup()->childCount(); ++i)
        if (tree->formsGroup()->child(i)->text(0).size() > 40)
            longItem = tree->formsGroup()->child(i);
    QVERIFY(longItem);
    // Sends the tool tip event directly instead of moving the mouse. The event needs the point
    // twice, within the viewport and on the screen.
    auto hover = [tree](QTreeWidgetItem *item) {
        const QPoint pos = tree->visualItemRect(item).center();
        QHelpEvent event(QEvent::ToolTip, pos, tree->viewport()->mapToGlobal(pos));
        return QCoreApplication::sendEvent(tree->viewport(), &event);
    };
    QVERIFY(hover(longItem));
    // QTRY_COMPARE repeats the check for a while, since the tool tip need not be there at once.
    QTRY_COMPARE(QToolTip::text(), longItem->text(0));
    QVERIFY(hover(shortItem));
    // A caption that fits gets no tool tip, and the one still showing for the long caption has to
    // go. Hiding can take a moment, hence the waiting check.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestFormReturn::displayNamesAndRecentFile()
{
    const QString file = path("names.t26");
    QVERIFY(writePagedReturn(file, 100, QStringLiteral("Names Ltd")));
    Form_Return *window = open(file);
    const QString shown = QDir::toNativeSeparators(file);
    QCOMPARE(window->getDisplayFileName(), shown);
    QCOMPARE(window->getShowAction()->text(), QStringLiteral("Return 1 - %1").arg(shown));
    QCOMPARE(window->getShowAction()->objectName(), QStringLiteral("Return 1"));
    QVERIFY(window->hasReturnFile());
    // Loads the entries that match this file name; opening the file must have recorded it exactly
    // once.
    ReturnFileEntriesModel *recent = GetTabWndApp()->loadReturnFileEntries(QStringLiteral("names.t26"));
    QCOMPARE(recent->rowCount(), 1);
    CString corporation;
    // Reads the name from the return itself, so the check holds for whatever name the file was
    // written with.
    window->getFormDataByFieldNum(1, 101, corporation, nullptr);
    QCOMPARE(recent->entries().first().name, corporation.m_str);
    // Both sides are converted because the stored path may use other separators than the displayed
    // one.
    QCOMPARE(QDir::toNativeSeparators(recent->entries().first().filePath), shown);

    m_main->addReturnView(nullptr, newPagedReturn(1, QStringLiteral("X")).release());
    Form_Return *untitled = m_main->currentReturnWindow();
    // The number goes on counting with the second window, and the caption takes the place of a
    // path.
    QCOMPARE(untitled->getShowAction()->text(), QStringLiteral("Return 2 - Untitled (unsaved)"));
    QVERIFY(!untitled->hasReturnFile());
    // Without a file there is nothing to record, and the call reports this with 99.
    QCOMPARE(untitled->recordRecentFile(), 99);
}

void TestFormReturn::selectedFormItem()
{
    const QString file = path("item.t26");
    QVERIFY(writePagedReturn(file, 100));
    Form_Return *window = open(file);
    showPagedForm(window);
    // Start values that no check expects, so that an output the call leaves untouched is noticed.
    int category = 9, type = 9, id = 9;
    window->getSelectedFormItem(&category, &type, &id);
    QCOMPARE(category, 0);
    QCOMPARE(type, kPagedForm);
    // The id is that of the entry in the form list, so it is looked up in the document rather than
    // written here as a number.
    QCOMPARE(id, window->document()->FindForm(ENUMTYPE_FORM(kPagedForm), 0, false)->id);
    treeOf(window)->setCurrentItem(treeOf(window)->startItem());
    window->getSelectedFormItem(&category, &type, &id);
    // An item that stands for no form gives category -1 and zeros. The old values of the paged
    // form must not remain.
    QCOMPARE(QList<int>({category, type, id}), QList<int>({-1, 0, 0}));
}

void TestFormReturn::filingTypeNames_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<QString>("name");
    QTest::addRow("T2") << 1 << "T2";
    QTest::addRow("AT1") << 140 << "AT1";
    QTest::addRow("T1135") << 173 << "T1135";
    QTest::addRow("T106") << 191 << "T106";
    QTest::addRow("T1134") << 193 << "T1134";
    // A form type without a filing name of its own falls back to "T2".
    QTest::addRow("unlisted") << 12 << "T2";
}

void TestFormReturn::filingTypeNames()
{
    QFETCH(int, formType);
    QFETCH(QString, name);
    CString out;
    // The name comes back through the second parameter. The return value is 0 for each row, the
    // unlisted type included, so it does not reveal the fallback.
    QCOMPARE(GetFilingTypeName(formType, out), 0);
    QCOMPARE(out.m_str, name);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestFormReturn)
#include "tst_form_return.moc"
