#include "windows/form_return.h"

#include "craservicestandin.h"
#include "filingdialogfixture.h"
#include "filingfilebytes.h"
#include "filingresultrecorder.h"
#include "filingtestapp.h"
#include "returnbuilders.h"
#include "returnfixture.h"
#include "returnwindowfixture.h"
#include "sigvaultstandin.h"
#include "testcertificateauthority.h"

#include "document/individualtaxdata.h"
#include "filing/cnetfileresultdlg.h"
#include "filing/dlgfilingterm.h"
#include "t2/taxdata_t2new.h"
#include "windows/filedialogseam.h"
#include "windows/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace filingtest;

namespace {

// Class names as the dialogs' meta objects report them; they must follow a renamed class.
const char kTermsDialog[] = "DlgFilingTerm";
const char kFilingDialog[] = "CNetfileResultDlg";
const char kValidationDialog[] = "DlgValidationMsgs";

// A T2 whose own checks find nothing, so that a return of it alone passes
// validation and the flow goes on to the filing.
class QuietT2 : public TaxData_T2New
{
public:
    // Adds no message and returns 0, so the T2 contributes no error whatever its fields hold.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
};

// The T2 of newT2Return, quiet or with its own checks.
std::unique_ptr<IndividualTaxData> returnToFile(bool quiet = true)
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    if (!quiet)
        return doc;
    auto *t2 = new QuietT2;
    // Copies only the part of the common base class, as the source is not a QuietT2. This must
    // come before the removal, because t2Of looks up the very form that is removed on the next
    // line.
    static_cast<CTaxData_Form &>(*t2) = t2Of(*doc);
    doc->RemoveForm(&t2Of(*doc), true);
    appendForm(*doc, ENUMTYPE_FORM(1), t2);
    return doc;
}

// The filing status stored in a return file: status, confirmation number.
QPair<int, QString> storedStatus(const QString &path)
{
    // Loads the file anew, so the result shows what was saved and not what the open window holds.
    // A file that cannot be loaded gives -99, which no test expects as a status.
    int rc = -1;
    std::unique_ptr<IndividualTaxData> doc = loadReturn(fileBytes(path), rc);
    auto *t2 = doc && rc == 0 ? doc->form<TaxData_T2New>(ENUMTYPE_FORM(1)) : nullptr;
    return t2 ? qMakePair(int(t2->fld_FileStatus.m_value), t2->fld_ConfirmCode.m_value.m_str)
              : qMakePair(-99, QStringLiteral("<no return>"));
}

// The status in the open return, saved or not. The return must hold a T2, as the pointer is not
// checked.
QPair<int, QString> statusOf(Form_Return *window)
{
    auto *t2 = window->document()->form<TaxData_T2New>(ENUMTYPE_FORM(1));
    return qMakePair(int(t2->fld_FileStatus.m_value), t2->fld_ConfirmCode.m_value.m_str);
}

// How the user goes through the dialogs of one filing.
struct Answers {
    bool readiness = true;   // the notices before filing
    bool agree = true;       // the terms of filing
    bool file = true;        // "File it now" with the EFILER credentials, else Close
};

// Records every message and answers the filing's dialogs as the user would.
class FilingUser : public FilingResultRecorder
{
public:
    explicit FilingUser(const Answers &answers = Answers())
    {
        // Message boxes are answered with Yes unless a test changes this after construction.
        answer = QMessageBox::Yes;
        // Keeps the recorder's own handler before it is replaced, since the result dialog is still
        // passed on to it.
        const std::function<int(QDialog *)> results = onDialog;
        onDialog = [this, answers, results](QDialog *dialog) {
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            if (auto *terms = qobject_cast<DlgFilingTerm *>(dialog)) {
                if (!answers.agree)
                    return int(QDialog::Rejected);
                // Works the real controls, so the dialog's own code decides whether it is
                // accepted; result() stays Rejected if the click did not accept it.
                terms->findChild<QCheckBox *>("fld_bAgree")->setChecked(true);
                terms->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
                return terms->result();
            }
            if (auto *filing = qobject_cast<CNetfileResultDlg *>(dialog)) {
                if (!answers.file)
                    return int(QDialog::Rejected);
                // The result is read as soon as click() returns, so the dialog must have finished
                // the filing by then.
                filing->findChild<QPushButton *>("btnEFile")->click();
                return filing->result();
            }
            if (name == QLatin1String("CT2YesNoContinueDlg"))
                return int(answers.readiness ? QDialog::Accepted : QDialog::Rejected);
            if (name == QLatin1String("DlgFilingResult"))
                return results(dialog);
            // Any other dialog, such as the validation messages, is closed at once so that the
            // test does not hang; dialogs() still lists it.
            return int(QDialog::Rejected);
        };
    }

    // The steps of the filing in order. The notices before it are left out, so a test that must
    // show that not even those appeared looks at entries instead.
    QStringList dialogs() const
    {
        QStringList names;
        for (const Entry &e : entries)
            if (e.wasDialog && e.dialogClass != QLatin1String("CT2YesNoContinueDlg")
                && e.dialogClass != QLatin1String("DlgPreValidate_Info"))
                names << e.dialogClass;
        return names;
    }
};

// Answers the next question for a file name to save under.
void answerSaveAs(const QString &path)
{
    setSaveFileAsker([path](QWidget *, const QString &, const QString &, const QString &) {
        setSaveFileAsker(FileAsker());
        return path;
    });
}

} // namespace

Q_DECLARE_METATYPE(LoopbackResponse)

class TestT2InternetFiling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void outcomes_data();
    void outcomes();
    void withoutAnswer_data();
    void withoutAnswer();
    void laterFailureKeepsFiled();
    void outcomeIsReported();
    void stopsWithoutFiling_data();
    void stopsWithoutFiling();
    void errorsNeverReachTheTerms();
    void notEligible();
    void untitledReturnIsNamed();
    void statusNotSaved_data();
    void statusNotSaved();
    void commandsOfTheMainWindow();

private:
    // A titled return, stored first, shown in the main window.
    Form_Return *openReturn(std::unique_ptr<IndividualTaxData> doc, const QString &name = "filed.t26");
    QString corPath(Form_Return *window) const;

    TestCertificateAuthority m_ca;
    QTemporaryDir m_dir;
    std::unique_ptr<CraServiceStandIn> m_cra;
    WindowPerTest m_windows;
    // Borrowed from m_windows; valid only between init and cleanup.
    MainWindow *m_main = nullptr;
};

void TestT2InternetFiling::initTestCase()
{
    QString error;
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TestT2InternetFiling::init()
{
    m_cra = startCraForDialogs(m_ca, "E1234", "pa55word");
    QVERIFY(m_cra);
    m_main = m_windows.open(m_dir.path());
    GetTabWndApp()->config.RetPdfPath = CString(m_dir.path() + QStringLiteral("/pdf"));
    // The configuration belongs to the application and outlives a test; outcomeIsReported turns
    // this on and relies on the next init to turn it off.
    GetTabWndApp()->config.FilingReport = false;
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/pdf")));
}

void TestT2InternetFiling::cleanup()
{
    m_main = nullptr;
    // The window goes first, while the service it may talk to still exists.
    m_windows.close();
    m_cra.reset();
}

Form_Return *TestT2InternetFiling::openReturn(std::unique_ptr<IndividualTaxData> doc, const QString &name)
{
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    // Stored before it is shown, so that the file matches the open return and a later comparison
    // of bytes reveals any save.
    if (!writeFile(path, storeReturn(*doc)))
        return nullptr;
    const QFileInfo file(path);
    // release() hands the return over to the window.
    m_main->addReturnView(&file, doc.release());
    return m_main->currentReturnWindow();
}

// The name is built from the contents of the return and not from its file name, so returns with
// the same contents share one ".cor" file in the folder common to all tests.
QString TestT2InternetFiling::corPath(Form_Return *window) const
{
    return m_dir.path() + QStringLiteral("/pdf/") + IndividualTaxData::GetReturnFileBaseName(*window->document()).m_str
           + QStringLiteral(".cor");
}

void TestT2InternetFiling::outcomes_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    QTest::newRow("confirmed") << CraServiceStandIn::filingConfirmation("T2-778899", "2026-03-01T10:11:12") << 1
                               << "T2-778899";
    QTest::newRow("rejected") << CraServiceStandIn::filingError("T2E017", "BN not valid") << -1
                              << "Corporate Internet Filing failed, error code T2E017, the reason is (BN not valid).";
    // Arrives with HTTP status 200 but is not XML: a successful transfer alone must not count as a
    // filing.
    QTest::newRow("answer unreadable")
        << CraServiceStandIn::plainText(200, "maintenance") << -1
        << "Corporate Internet Filing failed, error code -1, the reason is (cannot find root node).";
}

// The command files the ".cor" file it wrote; a confirmed filing is recorded
// and saved, any other answer recorded as not filed and not saved.
void TestT2InternetFiling::outcomes()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(int, status);
    QFETCH(QString, text);
    Form_Return *window = openReturn(returnToFile());
    QVERIFY(window);
    QString file;
    window->getReturnFilePath(file);
    const QByteArray stored = fileBytes(file);
    m_cra->queueFilingAnswer(answer);

    FilingUser user;
    // Goes through the menu action, to cover its connection as well; most other tests call
    // fileT2Internet directly.
    m_main->findChild<QAction *>("actionT2Cor")->trigger();

    QCOMPARE(user.dialogs(), (QStringList{kTermsDialog, kFilingDialog, "DlgFilingResult"}));
    QCOMPARE(m_cra->t2Requests().size(), 1);
    // The attachment is the ".cor" file byte for byte, with one line feed added at the end.
    QCOMPARE(m_cra->t2Requests().first().attachment, fileBytes(corPath(window)) + '\n');
    QCOMPARE(statusOf(window), qMakePair(status, text));
    const bool filed = status == 1;
    if (filed)
        QCOMPARE(storedStatus(file), qMakePair(1, text));
    else
        QVERIFY(fileBytes(file) == stored);
    // A confirmed filing was saved, so nothing is pending. After any other answer the new status
    // is only in the open return, which therefore counts as changed.
    QCOMPARE(window->isModified(), !filed);
    QVERIFY(QFile::exists(cifResultPath()));
    QVERIFY(QFile::exists(cifLogPath()));
    QCOMPARE(user.messages(), QStringList());
}

void TestT2InternetFiling::withoutAnswer_data()
{
    addNoAnswerRows();
}

// A stopped or silent service, or a fault, is never taken for a filing.
void TestT2InternetFiling::withoutAnswer()
{
    QFETCH(QString, server);
    QFETCH(QString, reason);
    // A named object, so that the shortened wait lasts until the filing is over; a silent service
    // would otherwise hold the test for the full time.
    ShortTimeout shortWait(kNoAnswerWaitMs);
    makeNoAnswer(*m_cra, server,
                 [this] { m_cra->queueFilingAnswer(CraServiceStandIn::soapFault("soapenv:Server", "Internal error")); });
    Form_Return *window = openReturn(returnToFile());
    QString file;
    window->getReturnFilePath(file);
    const QByteArray stored = fileBytes(file);

    FilingUser user;
    window->fileT2Internet();

    QCOMPARE(user.results.size(), 1);
    QCOMPARE(statusOf(window).first, -1);
    // The text has to say that the outcome is unknown, because a request without an answer may
    // still have been received.
    QVERIFY2(saysOutcomeUnknown(statusOf(window).second, reason), qPrintable(statusOf(window).second));
    QVERIFY(fileBytes(file) == stored);
}

void TestT2InternetFiling::laterFailureKeepsFiled()
{
    Form_Return *window = openReturn(returnToFile());
    QString file;
    window->getReturnFilePath(file);
    m_cra->queueFilingAnswer(CraServiceStandIn::filingConfirmation("T2-1001", "2026-03-01T10:11:12"));
    // Answers are given out in the order queued: the first filing is confirmed, the second
    // refused.
    m_cra->queueFilingAnswer(CraServiceStandIn::filingError("T2E099", "duplicate"));
    {
        // The inner block ends the first user before the second is made, so only one at a time
        // answers the dialogs.
        FilingUser user;
        window->fileT2Internet();
    }
    FilingUser user;
    window->fileT2Internet();

    // The second request really went out, so the kept status is not due to a filing that was
    // blocked.
    QCOMPARE(m_cra->t2Requests().size(), 2);
    QCOMPARE(statusOf(window), qMakePair(1, QStringLiteral("T2-1001")));
    QCOMPARE(storedStatus(file), qMakePair(1, QStringLiteral("T2-1001")));
}

// With filing reports on, the outcome goes to the document-signing service
// under the corporation of the return's T2.
void TestT2InternetFiling::outcomeIsReported()
{
    SigvaultStandIn sigvault;
    QVERIFY(sigvault.listen(m_ca));
    sigvault.addAccount({QStringLiteral("cpa@example.com"), QStringLiteral("s3cret"), 5, QString(), QString()});
    CT2AppConfig &c = GetTabWndApp()->config;
    c.SigvaultServer = sigvault.baseUrl();
    c.SigvaultEmail = QStringLiteral("cpa@example.com");
    c.SigvaultPswd = QStringLiteral("s3cret");
    c.FilingReport = true;
    Form_Return *window = openReturn(returnToFile());
    m_cra->queueFilingAnswer(CraServiceStandIn::filingConfirmation("T2-2002", "2026-03-01T10:11:12"));
    {
        FilingUser user;
        window->fileT2Internet();
    }

    const QList<SigvaultStandIn::Call> calls = sigvault.calls();
    QCOMPARE(calls.size(), 1);
    const SigvaultStandIn::Call &report = calls.first();
    QCOMPARE(report.path, QByteArray("/api/filing"));
    QCOMPARE(report.field("taxpayer_name"), QStringLiteral("Maple Leaf Ltd"));
    // The year end is sent as year, month and day without separators: 31 December 2026 becomes
    // "20261231".
    QCOMPARE(report.field("tax_year_end"), QStringLiteral("20261231"));
    QCOMPARE(report.field("status"), QStringLiteral("30100"));
    QCOMPARE(report.field("confirmation_code"), QStringLiteral("T2-2002"));
}

void TestT2InternetFiling::stopsWithoutFiling_data()
{
    QTest::addColumn<bool>("readiness");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("corWritten");
    // The last column shows where the ".cor" file is written: after the readiness notices and
    // before the terms, so only this row leaves none.
    QTest::newRow("readiness declined") << false << true << QStringList() << false;
    QTest::newRow("terms not accepted") << true << false << QStringList{kTermsDialog} << true;
    QTest::newRow("filing dialog closed") << true << true << QStringList{kTermsDialog, kFilingDialog} << true;
}

// Nothing is sent or recorded; the ".cor" file written stays.
void TestT2InternetFiling::stopsWithoutFiling()
{
    QFETCH(bool, readiness);
    QFETCH(bool, agree);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, corWritten);
    Form_Return *window = openReturn(returnToFile());
    // An earlier test may have left a file of the same name, which would make the check at the end
    // meaningless.
    QFile::remove(corPath(window));
    const QPair<int, QString> before = statusOf(window);

    Answers answers;
    answers.readiness = readiness;
    answers.agree = agree;
    // Off in every row, and the only thing that stops the last one.
    answers.file = false;
    FilingUser user(answers);
    window->fileT2Internet();

    QCOMPARE(user.dialogs(), dialogs);
    QCOMPARE(m_cra->rawRequests().size(), 0);
    QCOMPARE(statusOf(window), before);
    QVERIFY(!window->isModified());
    QCOMPARE(QFile::exists(corPath(window)), corWritten);
}

void TestT2InternetFiling::errorsNeverReachTheTerms()
{
    Form_Return *window = openReturn(returnToFile(false));
    QFile::remove(corPath(window));
    const QPair<int, QString> before = statusOf(window);
    FilingUser user;
    window->fileT2Internet();

    // The messages are shown without a question first.
    QCOMPARE(user.dialogs(), QStringList{kValidationDialog});
    QCOMPARE(user.messages(), QStringList());
    // Validation comes before the writing, so a return with errors leaves no ".cor" file.
    QVERIFY(!QFile::exists(corPath(window)));
    QCOMPARE(m_cra->rawRequests().size(), 0);
    QCOMPARE(statusOf(window), before);
}

void TestT2InternetFiling::notEligible()
{
    std::unique_ptr<IndividualTaxData> doc = returnToFile();
    // Changed before the return is opened, so that the file and the window agree.
    t2Of(*doc).fld_BN1.m_value = "12345";
    Form_Return *window = openReturn(std::move(doc));
    FilingUser user;
    window->fileT2Internet();

    // Counts every box and dialog, the readiness notices included: the eligibility check comes
    // before all of them.
    QCOMPARE(user.entries.size(), 1);
    QCOMPARE(user.entries[0].icon, QMessageBox::Warning);
    QCOMPARE(user.entries[0].title, QStringLiteral("Quorvin 2026.2"));
    QCOMPARE(user.entries[0].text, QStringLiteral("Business number is empty or invalid."));
    QCOMPARE(m_cra->rawRequests().size(), 0);
}

// A confirmed filing of a return without a file asks for one, so that the
// record of the filing is kept.
void TestT2InternetFiling::untitledReturnIsNamed()
{
    // Without file information the return is untitled, and saving it has to ask for a name.
    m_main->addReturnView(nullptr, returnToFile().release());
    Form_Return *window = m_main->currentReturnWindow();
    const QString chosen = m_dir.path() + QStringLiteral("/named.t26");
    answerSaveAs(chosen);
    m_cra->queueFilingAnswer(CraServiceStandIn::filingConfirmation("T2-778899", "2026-03-01T10:11:12"));
    FilingUser user;
    window->fileT2Internet();

    QVERIFY(window->hasReturnFile());
    QCOMPARE(storedStatus(chosen), qMakePair(1, QStringLiteral("T2-778899")));
    QVERIFY(!window->isModified());
    QCOMPARE(user.messages(), QStringList());
}

void TestT2InternetFiling::statusNotSaved_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::newRow("no file name chosen") << true;
    QTest::newRow("return folder not writable") << false;
}

// The filing stands; the user is told that its record is not in the file.
void TestT2InternetFiling::statusNotSaved()
{
    QFETCH(bool, untitled);
    Form_Return *window = nullptr;
    if (untitled) {
        m_main->addReturnView(nullptr, returnToFile().release());
        window = m_main->currentReturnWindow();
        // An empty path is what a cancelled file dialog gives.
        answerSaveAs(QString()); // cancelled
    } else {
        window = openReturn(returnToFile(), QStringLiteral("blocked.t26"));
        // A folder where the file was: no save can replace it.
        QString file;
        window->getReturnFilePath(file);
        // The folder takes the file's own name, which blocks the save even for a user whom file
        // permissions would not stop.
        QVERIFY(QFile::remove(file) && QDir().mkpath(file));
    }
    QVERIFY(window);

    m_cra->queueFilingAnswer(CraServiceStandIn::filingConfirmation("T2-778899", "2026-03-01T10:11:12"));
    FilingUser user;
    window->fileT2Internet();
    const QStringList messages = user.messages();
    // The open return keeps the confirmation although saving failed, and it stays marked as
    // changed below, so the record can still be saved later.
    QCOMPARE(statusOf(window), qMakePair(1, QStringLiteral("T2-778899")));
    QVERIFY(!messages.isEmpty());
    QVERIFY2(messages.last().startsWith(QStringLiteral("The return was filed with the confirmation number T2-778899, "
                                                       "but its filing status could not be saved")),
             qPrintable(messages.join('\n')));
    QCOMPARE(messages.size(), untitled ? 1 : 2); // the failed save tells its own reason first
    QVERIFY(window->isModified());
}

void TestT2InternetFiling::commandsOfTheMainWindow()
{
    QAction *validate = m_main->findChild<QAction *>("actionValidate_Return");
    QAction *file = m_main->findChild<QAction *>("actionT2Cor");
    // Both commands need an open return; they become available as soon as one is shown.
    QVERIFY(!validate->isEnabled() && !file->isEnabled());
    Form_Return *window = openReturn(returnToFile(false));
    QVERIFY(validate->isEnabled() && file->isEnabled());

    {
        FilingUser user;
        validate->trigger();
        QCOMPARE(user.dialogs(), QStringList{kValidationDialog});
    }
    {
        // Passing the check, it asks whether to see the warnings.
        QVERIFY(openReturn(returnToFile(), QStringLiteral("quiet.t26")) != window);
        FilingUser user;
        // Declines the list of warnings, so that the question is the only message.
        user.answer = QMessageBox::No;
        validate->trigger();
        QCOMPARE(user.messages(), QStringList{QStringLiteral("This tax return passes validation check, there are no "
                                                             "errors found.\n\nDo you want to view the warning "
                                                             "message?")});
    }

    // Without its working folder nothing is written or filed.
    CString &pdf = GetTabWndApp()->config.RetPdfPath;
    // pdf refers to the application's setting itself, so the old value is copied here and put back
    // before the checks, which may leave the function early.
    const CString kept = pdf;
    const QString blocker = m_dir.path() + QStringLiteral("/blocker");
    QVERIFY(writeFile(blocker, "x"));
    // A folder cannot be made beneath a plain file, so creating the working folder fails whatever
    // the user's rights are.
    pdf = CString(blocker + QStringLiteral("/pdf"));
    FilingUser user;
    // The current return is the quiet one, which would pass validation, so the missing folder
    // alone stops the filing.
    file->trigger();
    pdf = kept;
    QCOMPARE(user.messages().size(), 1);
    QVERIFY(user.messages().first().startsWith(QStringLiteral("Quorvin cannot write to the working folder")));
    QCOMPARE(user.dialogs(), QStringList());
    QCOMPARE(m_cra->rawRequests().size(), 0);
}

int main(int argc, char **argv)
{
    return runFilingTest<TestT2InternetFiling>(argc, argv);
}

#include "tst_t2internetfiling.moc"
