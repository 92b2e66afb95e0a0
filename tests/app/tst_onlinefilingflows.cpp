#include "windows/form_return.h"

#include "document/individualtaxdata.h"
#include "filing/dlgfilingresult.h"
#include "filing/fileformclient.h"
#include "filing/t1135filingvalues.h"
#include "filing/t1135xml.h"
#include "filing/wzdat1filing.h"
#include "shell/tabwndapp.h"
#include "t1135/taxdata_t1135new.h"
#include "t2/taxdata_t2new.h"
#include "windows/mainwindow.h"

#include "albertastandin.h"
#include "at1testforms.h"
#include "craservicestandin.h"
#include "filingdialogfixture.h"
#include "filingresultrecorder.h"
#include "filingtestapp.h"
#include "returnwindowfixture.h"
#include "testcertificateauthority.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using namespace filingtest;

namespace {

using Item = AlbertaNetFileStandIn::Item;
using FormAnswer = CraServiceStandIn::FormAnswer;

const ENUMTYPE_FORM kAT1 = ENUMTYPE_FORM(140);
// The same form number is passed as a plain int to fileT1135Online and CallFileFormService in the
// tests below.
const ENUMTYPE_FORM kT1135 = ENUMTYPE_FORM(173);
const char kAccount[] = "0123456789";
// Holds characters that XML must escape, so a request built without escaping would not give this
// value back at the server.
const char kPassword[] = "ef&<pw>";
const char kNoConfirmation[] = "No confirmation number was received from Alberta, so the return is not recorded as filed.";
// Only the start of the message: the path of the folder follows the bracket and differs with each
// run.
const char kWorkingFolder[] = "Quorvin cannot write to the working folder (";

// How the user goes through the wizard once it is up.
using WizardWalk = std::function<void(WzdAT1Filing &)>;

// Looks through all descendants, so a widget is found on whichever wizard page it sits. A missing
// one ends the run through qFatal, and callers need no null check.
template <class W>
W *childOf(QWidget &parent, const char *name)
{
    W *w = parent.findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

void clickNext(WzdAT1Filing &wizard)
{
    // Clicks the button instead of calling next(), because a click on a disabled button does
    // nothing; the walk can therefore go no further than a user could.
    wizard.button(QWizard::NextButton)->click();
}

void clickSubmit(WzdAT1Filing &wizard)
{
    wizard.button(QWizard::FinishButton)->click();
}

void agreeAndSubmit(WzdAT1Filing &wizard)
{
    // The box is ticked before Next, as the user accepts the terms on the page that shows them.
    childOf<QCheckBox>(wizard, "fld_bAgree")->setChecked(true);
    clickNext(wizard);
    clickSubmit(wizard);
}

void efilerAndSubmit(WzdAT1Filing &wizard)
{
    // The way for an EFILER: this choice takes the place of the agreement box, and the request
    // sent afterwards carries the EFILER number from the settings.
    childOf<QRadioButton>(wizard, "radioButtonByEFile")->setChecked(true);
    clickNext(wizard);
    clickSubmit(wizard);
}

void cancel(WzdAT1Filing &wizard)
{
    wizard.button(QWizard::CancelButton)->click();
}

// A corporation's T1135.
void fillT1135(TaxData_T1135New &f, bool amended)
{
    // An accepted filing of an amended statement is recorded with status 3 instead of 1, which
    // t1135Outcomes checks.
    f.fld_Amended.m_value = amended ? 1 : 0;
    f.fld_ClaimType.m_value = 0;
    f.fld_addr.m_value = "King St. W";
    f.fld_city.m_value = "Toronto";
    f.fld_iProv.m_value = 9;
    f.fld_postcode.m_value = "M5H 1A1";
    f.fld_fromdate.m_date = QDate(2025, 1, 1);
    f.fld_todate.m_date = QDate(2025, 12, 31);
    f.fld_chk_less250k.m_value = 1;
    f.fld_Cert_FirstName.m_value = "Jane";
    f.fld_Cert_LastName.m_value = "Roe";
    f.fld_date.m_date = QDate(2026, 3, 15);
}

// A minimal statement for t1135RequestValues, which tests the envelope around the statement and so
// needs no return to generate one.
const QByteArray kT1135Body = "<t1135:ForeignIncomeVerificationStatement>\n<t1135:AmendedReturnIndicator>0"
                              "</t1135:AmendedReturnIndicator>\n</t1135:ForeignIncomeVerificationStatement>\n";

QString itemText(IndividualTaxData &doc, ENUMTYPE_FORM formType, int item)
{
    CString text;
    doc.GetFormDataByFieldNum(formType, item, text, nullptr);
    return text.m_str;
}

bool isTimeStamp(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid();
}

// One shape for the filing fields of both forms, which store them under different names.
struct FilingStatus
{
    int status = 0;
    QString confirmation;
    QString time;
};

// Reads the status without creating the form: with false, a form the return lacks comes back as
// null, both casts then fail and the status is -99. That value keeps "no such form" apart from 0,
// the status of a form not filed yet.
FilingStatus statusOf(IndividualTaxData &doc, ENUMTYPE_FORM formType)
{
    CTaxData_Form *form = doc.getFormData(formType, false);
    if (auto *at1 = dynamic_cast<TestAT1Form *>(form))
        return {at1->fld_fileStatus.m_value, at1->fld_confirmation.m_value.m_str, at1->fld_fileDate.m_value.m_str};
    if (auto *t1135 = dynamic_cast<TaxData_T1135New *>(form))
        return {t1135->fld_FileStatus.m_value, t1135->fld_ConfirmCode.m_value.m_str,
                t1135->fld_FileDate.m_value.m_str};
    return {-99, QString(), QString()};
}

// The status the return file holds; -99 when it cannot be read.
int storedStatus(const QString &path, ENUMTYPE_FORM formType)
{
    int error = 0;
    std::unique_ptr<IndividualTaxData> doc(OpenReturnFile(path, &error));
    // openReturn removes the file beforehand, so -99 after a filing means that the return was not
    // saved.
    return doc && error == 0 ? statusOf(*doc, formType).status : -99;
}

} // namespace

// QTest can hold these types in a data column only once they are declared as meta types, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Item>)
Q_DECLARE_METATYPE(FormAnswer)

class TestOnlineFilingFlows : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, and init() and cleanup() around each test, or around each row
    // of a test with data.
    void initTestCase();
    void init();
    void cleanup();

    void at1Outcomes_data();
    void at1Outcomes();
    void at1StopsEarly_data();
    void at1StopsEarly();
    void t1135Outcomes_data();
    void t1135Outcomes();
    void t1135RequestValues_data();
    void t1135RequestValues();
    void t1135StopsEarly_data();
    void t1135StopsEarly();
    void cancelledFilingRecordsNothing_data();
    void cancelledFilingRecordsNothing();
    void menuCommands();

private:
    // A saved return of the mandatory forms; the AT1 with that account
    // number and balance unless account is null, a T1135 when asked.
    Form_Return *openReturn(const char *account, double balance, bool withT1135 = false, bool amended = false);
    // Answers every question with Yes, records the result dialogs, and lets
    // walk go through the wizard.
    void walkWizard(FilingResultRecorder &recorder, const WizardWalk &walk);
    // Reaches the document through the open window, so it may be used only after openReturn.
    IndividualTaxData &doc() const { return *m_window->document(); }

    TestCertificateAuthority m_ca;
    // Lives as long as the test object. Files written by one row are still there for the next.
    QTemporaryDir m_dir;
    std::unique_ptr<AlbertaNetFileStandIn> m_alberta;
    std::unique_ptr<CraServiceStandIn> m_cra;
    WindowPerTest m_windows;
    // This pointer and the next do not own their windows; cleanup() clears them before m_windows
    // closes the windows.
    MainWindow *m_main = nullptr;
    Form_Return *m_window = nullptr;
    QString m_returnPath;
    // The wizard pages as the user saw them before submitting.
    QStringList m_seen;
};

// The plug-in must be loaded before any return is opened, as it supplies the AT1 form that
// openReturn and statusOf cast to TestAT1Form. The certificate authority is set up once, and every
// server started later uses it.
void TestOnlineFilingFlows::initTestCase()
{
    QVERIFY(usePagedPlugin(QStringLiteral(AT1_PLUGIN_DIR)));
    QString error;
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TestOnlineFilingFlows::init()
{
    // New servers for each row start with no recorded requests and no queued answers, so the
    // counts in the tests concern that row alone.
    m_alberta = std::make_unique<AlbertaNetFileStandIn>();
    QVERIFY(m_alberta->start(m_ca));
    m_cra = startCraForDialogs(m_ca, "E1234", kPassword);
    QVERIFY(m_cra);
    m_main = m_windows.open(m_dir.path());
    CT2AppConfig &config = GetTabWndApp()->config;
    // The address belongs to the server just started, so it has to be set again for every row.
    config.ABAT1WebServiceServer = m_alberta->host();
    config.RetPdfPath = CString(m_dir.path() + QStringLiteral("/pdf"));
    // As the menu command makes sure before the AT1 filing.
    QVERIFY(QDir().mkpath(config.RetPdfPath.m_str));
    // The T1135 tests look for this code in the request as its SoftwareID.
    config.T2SoftwareCode = "QV17";
    // The AT1 file is written only for a return without errors, or in the
    // certification mode; a new return's T2 lacks too much for the first.
    config.MODEDEBUG = true;
    m_seen.clear();
}

void TestOnlineFilingFlows::cleanup()
{
    // The settings belong to the application and outlive the row, so the mode is put back here
    // even when a check has failed halfway.
    GetTabWndApp()->config.MODEDEBUG = false;
    m_window = nullptr;
    m_main = nullptr;
    // The windows close while both servers still exist; the servers go last.
    m_windows.close();
    m_alberta.reset();
    m_cra.reset();
}

// Builds the document in memory, adds the forms asked for and shows it in the main window under a
// path whose file does not exist yet. A null account leaves the AT1 out altogether, which is not
// the same as an AT1 with a bad account number.
Form_Return *TestOnlineFilingFlows::openReturn(const char *account, double balance, bool withT1135, bool amended)
{
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    doc->InitNewReturn();
    // A corporation's T1135 takes its name and number from the T2.
    auto *t2 = doc->form<TaxData_T2New>(ENUMTYPE_FORM(1));
    // The ampersand must appear plain in the wizard and escaped in the XML, and the tests check
    // both.
    t2->fld_CorpName2.m_value = "Acme & Sons";
    t2->fld_BN1.m_value = "123456789";
    t2->fld_BN2.m_value = "0001";
    if (account) {
        auto *at1 = dynamic_cast<TestAT1Form *>(doc->getFormData(kAT1, true));
        if (!at1)
            qFatal("no AT1 from the test plug-in");
        at1->fld_account.m_value = account;
        at1->fld_amount.m_value = balance;
    }
    if (withT1135) {
        auto *t1135 = dynamic_cast<TaxData_T1135New *>(doc->getFormData(kT1135, true));
        if (!t1135)
            qFatal("no T1135");
        fillT1135(*t1135, amended);
    }
    // The row's name becomes part of the file name with its blanks removed, so "account too short"
    // gives acmeaccounttooshort.t26.
    m_returnPath = m_dir.filePath(QStringLiteral("acme%1.t26").arg(QTest::currentDataTag()).remove(' '));
    // A file left by an earlier test of the same name would make storedStatus report a filing this
    // test never saved.
    QFile::remove(m_returnPath);
    const QFileInfo file(m_returnPath);
    // release() gives up ownership with this call; from here on the document is reached through
    // the window.
    m_main->addReturnView(&file, doc.release());
    m_window = m_main->currentReturnWindow();
    return m_window;
}

// Replaces the recorder's dialog handler with one that works the filing wizard and passes any
// other dialog on to the handler it replaced. It must be called before the filing starts, and the
// recorder must outlive the filing.
void TestOnlineFilingFlows::walkWizard(FilingResultRecorder &recorder, const WizardWalk &walk)
{
    recorder.answer = QMessageBox::Yes;
    const std::function<int(QDialog *)> results = recorder.onDialog;
    // The previous handler and the walk are captured by value, because this lambda runs long after
    // walkWizard has returned.
    recorder.onDialog = [this, results, walk](QDialog *dialog) {
        auto *wizard = qobject_cast<WzdAT1Filing *>(dialog);
        if (!wizard)
            return results(dialog);
        // Showing the wizard makes its first page current; before that, the walk would have no
        // page to act on.
        wizard->show();
        // Noted before the walk begins, so an empty m_seen proves that the filing stopped before
        // the wizard came up.
        m_seen << wizard->windowTitle();
        walk(*wizard);
        // The walk has ended the dialog with Finish or Cancel by now, and its result goes back to
        // the code that wanted to run it.
        return wizard->result();
    };
}

void TestOnlineFilingFlows::at1Outcomes_data()
{
    QTest::addColumn<QList<Item>>("items");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("details"); // what the result dialog's text starts with

    // The text of item 30001 becomes the confirmation code, both in the heading and in the
    // recorded status.
    QTest::newRow("confirmed") << QList<Item>{{"30004", kAccount}, {"30001", "AB77"}, {"30006", "2026-03-01"}} << 1
                               << "AB77" << "AT1 Netfile Succeeded, Confirmation code: AB77"
                               << "Alberta Corporation Account Number: 0123456789\n";
    QTest::newRow("error item") << QList<Item>{{"40001", "The return is not valid."}} << -1 << ""
                                << "AT1 NetFile Failed!"
                                << "AT1 Netfile Failed, error code = 40001.\n\nThe return is not valid.";
    // The reply of the first row without item 30001: no error is reported, yet a reply lacking a
    // confirmation counts as failed, with status -1.
    QTest::newRow("no confirmation") << QList<Item>{{"30004", kAccount}, {"30006", "2026-03-01"}} << -1 << ""
                                     << "AT1 NetFile Failed!"
                                     << QStringLiteral("AT1 Netfile Failed, error code = -104.\n\n")
                                            + QLatin1String(kNoConfirmation);
}

void TestOnlineFilingFlows::at1Outcomes()
{
    QFETCH(QList<Item>, items);
    QFETCH(int, status);
    QFETCH(QString, confirmation);
    QFETCH(QString, heading);
    QFETCH(QString, details);

    openReturn(kAccount, 50);
    // Queued before the filing starts, since the request is sent and answered inside
    // fileAT1NetFile.
    m_alberta->queueItems(items);
    FilingResultRecorder recorder;
    QString shownName;
    QString shownAccount;
    QString shownInfo;
    QString shownTerms;
    walkWizard(recorder, [&](WzdAT1Filing &wizard) {
        // The terms are read before the walk moves on, the other fields after submitting. They
        // must be read inside this handler, while the wizard exists.
        shownTerms = childOf<QPlainTextEdit>(wizard, "fld_term")->toPlainText();
        agreeAndSubmit(wizard);
        shownName = childOf<QLineEdit>(wizard, "fld_at1_name")->text();
        shownAccount = childOf<QLineEdit>(wizard, "fld_at1_can")->text();
        shownInfo = childOf<QLabel>(wizard, "lblresult")->text();
    });
    m_window->fileAT1NetFile();

    QCOMPARE(m_seen, QStringList{"Alberta AT1 NetFile"});
    QCOMPARE(shownName, QStringLiteral("Acme & Sons"));
    QCOMPARE(shownAccount, QString::fromLatin1(kAccount));
    QVERIFY2(shownTerms.startsWith(QStringLiteral("Declaration")), qPrintable(shownTerms));
    QVERIFY(shownTerms.contains(QStringLiteral("Privacy and Protection")));
    // The balance of 50 given to openReturn, shown as an amount with two decimals.
    QCOMPARE(shownInfo, QStringLiteral("AT1 returns has a balance due of $50.00."));

    // The file the flow wrote is what went to Alberta.
    QCOMPARE(m_alberta->requests().size(), 1);
    const QString at1Path = m_dir.path() + QStringLiteral("/pdf/")
                            + QString(IndividualTaxData::GetReturnFileBaseName(doc()).m_str) + "_AT1NET.xml";
    // Both sides are trimmed, so blank space around the document does not count, but everything
    // within it must agree.
    QCOMPARE(m_alberta->requests().first().at1Xml.trimmed().toUtf8(), readFile(at1Path).trimmed());

    QCOMPARE(recorder.results.size(), 1);
    QCOMPARE(recorder.results[0].heading, heading);
    QVERIFY2(recorder.results[0].details.startsWith(details), qPrintable(recorder.results[0].details));

    const FilingStatus recorded = statusOf(doc(), kAT1);
    QCOMPARE(recorded.status, status);
    QCOMPARE(recorded.confirmation, confirmation);
    // The time is recorded for failed filings as well, not only for confirmed ones.
    QVERIFY2(isTimeStamp(recorded.time), qPrintable(recorded.time));
    // Only a confirmed filing is saved with the return.
    QCOMPARE(storedStatus(m_returnPath, kAT1), status == 1 ? 1 : -99);
    // A confirmed filing is saved at once and leaves nothing unsaved. After a failure the new
    // status exists only in the open window, so the return counts as modified.
    QCOMPARE(m_window->isModified(), status != 1);
}

// The rows follow the order in which the flow can stop: no form, a bad account number, validation,
// and writing the file.
void TestOnlineFilingFlows::at1StopsEarly_data()
{
    QTest::addColumn<QString>("account"); // "-": no AT1 form
    QTest::addColumn<bool>("certificationMode");
    QTest::addColumn<bool>("outputBlocked");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("validationShown");

    QTest::newRow("no AT1") << "-" << true << false
                            << QStringList{"There should be a form of Alberta AT1 for this purpose."} << false;
    QTest::newRow("account too short") << "12345678" << true << false
                                       << QStringList{"Alberta Corp. Account Number at field 034 is invalid."}
                                       << false;
    // The validation dialog has told the user; nothing follows it.
    QTest::newRow("validation errors") << kAccount << false << false << QStringList() << true;
    // Certification mode carries the filing past the validation errors, so the validation dialog
    // still appears, and the obstacle at the output path is what stops it.
    QTest::newRow("file not created")
        << kAccount << true << true
        << QStringList{"Quorvin cannot create the Internet File (.cor file). Please email support@quorvin.ca for help.",
                       "AT1 NetFile creation failed, error code = -50"}
        << true;
}

void TestOnlineFilingFlows::at1StopsEarly()
{
    QFETCH(QString, account);
    QFETCH(bool, certificationMode);
    QFETCH(bool, outputBlocked);
    QFETCH(QStringList, messages);
    QFETCH(bool, validationShown);

    // Keeps the bytes alive while openReturn uses the pointer into them.
    const QByteArray number = account.toLatin1();
    openReturn(account == "-" ? nullptr : number.constData(), 50);
    GetTabWndApp()->config.MODEDEBUG = certificationMode;
    // A reference to the live setting, so assigning to it further down puts the application's
    // folder back.
    CString &folder = GetTabWndApp()->config.RetPdfPath;
    const CString kept = folder;
    if (outputBlocked) {
        // A file stands where the AT1 file would go.
        const QString at1Path = QString(folder.m_str) + QLatin1Char('/')
                                + QString(IndividualTaxData::GetReturnFileBaseName(doc()).m_str) + "_AT1NET.xml";
        // An AT1 file from an earlier test may have this name. It has to go first, because mkpath
        // cannot make a directory where a file stands.
        QFile::remove(at1Path);
        QVERIFY(QDir().mkpath(at1Path));
    }
    FilingResultRecorder recorder;
    walkWizard(recorder, agreeAndSubmit);
    m_window->fileAT1NetFile();
    folder = kept;
    // rmdir removes only an empty directory: it clears the obstacle of the blocked row and does
    // nothing in the others. It runs before the checks, since a failed check leaves the function
    // at once.
    QDir(folder.m_str).rmdir(QString(IndividualTaxData::GetReturnFileBaseName(doc()).m_str) + "_AT1NET.xml");

    QCOMPARE(recorder.messages(), messages);
    QStringList dialogs;
    for (const MsgRecorder::Entry &e : recorder.entries)
        if (e.wasDialog)
            dialogs << e.dialogClass;
    QCOMPARE(dialogs.contains(QStringLiteral("DlgValidationMsgs")), validationShown);
    QCOMPARE(m_seen, QStringList());
    QCOMPARE(m_alberta->rawRequests().size(), 0);
    // Stopping early leaves the status at 0, while a filing that was sent and failed is recorded
    // as -1.
    QCOMPARE(statusOf(doc(), kAT1).status, account == "-" ? -99 : 0);
}

void TestOnlineFilingFlows::t1135Outcomes_data()
{
    QTest::addColumn<FormAnswer>("answer");
    QTest::addColumn<QString>("server"); // "fault", "silent" or empty: the answer
    QTest::addColumn<bool>("amended");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("heading"); // empty: no result dialog

    FormAnswer accepted;
    accepted.transmissionNumber = "TN123";
    accepted.corporationName = "Acme & Sons";
    accepted.businessNumber = "123456789RC0001";
    accepted.taxYear = "2025";
    accepted.fileReturnResponse = CraServiceStandIn::t1Confirmation("Received.");
    QTest::newRow("accepted") << accepted << "" << false << 1 << "Filing Succeeded, Confirmation code: TN123";
    // The same answer as in the row before; only the amended flag of the statement turns the
    // status from 1 into 3.
    QTest::newRow("amended, accepted") << accepted << "" << true << 3 << "Filing Succeeded, Confirmation code: TN123";
    FormAnswer processing;
    // The call itself reports success here and the error sits in the returned document, so the
    // flow has to look into that document before it records a status.
    processing.resultCode = "200";
    processing.fileReturnResponse =
        CraServiceStandIn::t1ProcessingError("The statement cannot be processed.", "E101", {"Check the dates."});
    QTest::newRow("processing error") << processing << "" << false << -1 << "Filing Failed.";
    // A fault in a reply is a refusal; one with an error status leaves the outcome unknown.
    QTest::newRow("fault") << FormAnswer() << "fault" << false << -1 << "Filing Failed.";
    QTest::newRow("fault, error status") << FormAnswer() << "fault500" << false << -1 << "";
    // The outcome is unknown: a message only, and the filing is not recorded as made.
    QTest::newRow("no answer") << FormAnswer() << "silent" << false << -1 << "";
}

void TestOnlineFilingFlows::t1135Outcomes()
{
    QFETCH(FormAnswer, answer);
    QFETCH(QString, server);
    QFETCH(bool, amended);
    QFETCH(int, status);
    QFETCH(QString, heading);

    // Empty unless the server stays silent. As a local of the whole function, the short timeout
    // lasts until the row ends and is then undone.
    std::optional<ShortTimeout> shortWait;
    if (server == "silent") {
        shortWait.emplace(kNoAnswerWaitMs);
        m_cra->setSilent(true);
    } else if (server.startsWith("fault")) {
        // Both fault rows come here: "fault" is sent with HTTP status 200, and "fault500" with
        // 500.
        m_cra->queueFormResponse(
            CraServiceStandIn::soapFault("soapenv:Server", "Service unavailable", server == "fault" ? 200 : 500));
    } else {
        m_cra->queueFormAnswer(answer);
    }
    openReturn(kAccount, 50, true, amended);
    FilingResultRecorder recorder;
    QString shownNumber;
    QString shownInfo;
    walkWizard(recorder, [&](WzdAT1Filing &wizard) {
        efilerAndSubmit(wizard);
        shownNumber = childOf<QLineEdit>(wizard, "fld_at1_can")->text();
        shownInfo = childOf<QLabel>(wizard, "lblresult")->text();
    });
    // The call returns 0 in every row, also when the filing failed: the return value tells that
    // the flow ran through, and the outcome is found in the dialogs and the recorded status.
    QCOMPARE(m_window->fileT1135Online(173), 0);

    // The number and year the T1135 answers are shown and sent.
    const QString filingNumber = itemText(doc(), kT1135, 999);
    const QString taxYear = itemText(doc(), kT1135, 995);
    QCOMPARE(m_seen, QStringList{"Filing T1135 Online"});
    QCOMPARE(shownNumber, filingNumber);
    QCOMPARE(shownInfo, QStringLiteral("Tax year ") + taxYear);
    if (heading.isEmpty()) {
        QCOMPARE(recorder.results.size(), 0);
        // With the outcome unknown there is one plain message and no result dialog, yet the status
        // becomes -1 like that of a refusal.
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(recorder.messages()[0].startsWith(QStringLiteral("Filing failed, error= -10, msg=[")),
                 qPrintable(recorder.messages()[0]));
    } else {
        QCOMPARE(recorder.results.size(), 1);
        QCOMPARE(recorder.results[0].heading, heading);
    }

    // The statement the flow wrote in the run folder went out with the
    // settings' EFILER number, for the T1135's tax year.
    const QString xmlPath = QString(GetTabWndApp()->runFolder.m_str) + QLatin1Char('/')
                            + T1135XmlFileName(IndividualTaxData::GetReturnFileBaseName(doc()), "T1135").m_str;
    // The ampersand of the name is written as a numeric character reference, so the search has to
    // use that form.
    QVERIFY2(readFile(xmlPath).contains("<t1135:CorporationName>Acme &#38; Sons</t1135:CorporationName>"),
             qPrintable(xmlPath));
    QCOMPARE(m_cra->formFilingRequests().size(), 1);
    const CraServiceStandIn::FormFilingRequest r = m_cra->formFilingRequests().first();
    QCOMPARE(r.kind, QStringLiteral("T2EfileReturnRequest"));
    QCOMPARE(r.value("TransmitterEfilerNumber"), QStringLiteral("E1234"));
    QCOMPARE(r.value("PasswordID"), QString::fromLatin1(kPassword));
    QCOMPARE(r.value("TaxYear"), taxYear);
    QCOMPARE(r.value("SoftwareID"), QStringLiteral("QV17"));
    // The agreement belongs to the other way through the wizard; a request from an EFILER must not
    // contain it.
    QVERIFY(!r.body.contains("AgreementIndicator"));
    // The certification mode logs the request, with the password masked.
    QCOMPARE(filesContaining(homeFolder(), kPassword), QStringList());
    // A logged request would hold the password in its escaped form, which the search for the plain
    // text above cannot find.
    QCOMPARE(filesContaining(homeFolder(), "ef&amp;&lt;pw&gt;"), QStringList());

    const FilingStatus recorded = statusOf(doc(), kT1135);
    QCOMPARE(recorded.status, status);
    QCOMPARE(recorded.confirmation, status > 0 ? QStringLiteral("TN123") : QString());
    // Accepted filings, with status 1 or 3, are saved with the return. A failed one is not, and as
    // no file exists then, the result is -99.
    QCOMPARE(storedStatus(m_returnPath, kT1135), status > 0 ? status : -99);
}

void TestOnlineFilingFlows::t1135RequestValues_data()
{
    QTest::addColumn<QString>("filingNumber");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("numberElement");

    QTest::newRow("corporation") << "123456789RC0001" << "T2EfileReturnRequest" << "";
    // The filing number alone decides the kind of request: the one with RC is sent as a
    // corporation's, the one with RZ as a partnership's, which also names the partnership in an
    // element of its own.
    QTest::newRow("partnership") << "987654321RZ0002" << "T5ReturnRequest" << "PartnershipNumber";
}

// Skips the window and the wizard: builds the values from a number and a year, sends them
// directly, and checks first the map and then the request that arrives.
void TestOnlineFilingFlows::t1135RequestValues()
{
    QFETCH(QString, filingNumber);
    QFETCH(QString, kind);
    QFETCH(QString, numberElement);

    const CT2AppConfig &settings = GetTabWndApp()->config;
    const std::map<std::string, CString> vars = T1135FilingValues(filingNumber, "2025", settings);
    QCOMPARE(QString(vars.at("BN").m_str), filingNumber);
    QCOMPARE(QString(vars.at("efilerid").m_str), QStringLiteral("E1234"));
    QCOMPARE(QString(vars.at("password").m_str), QString::fromLatin1(kPassword));
    QCOMPARE(QString(vars.at("taxyear").m_str), QStringLiteral("2025"));
    QCOMPARE(QString(vars.at("softwareID").m_str), QStringLiteral("QV17"));
    // Neither value may be present, so the two counts must add up to zero.
    QCOMPARE(vars.count("WAC") + vars.count("AgrmtInd"), size_t(0));
    const bool partnership = !numberElement.isEmpty();
    QCOMPARE(vars.count("ptnrshipID"), size_t(partnership ? 1 : 0));

    // The service receives the envelope the number calls for.
    FormAnswer accepted;
    accepted.transmissionNumber = "TN9";
    m_cra->queueFormAnswer(accepted);
    const QString xml = writeFixture(m_dir.path(), QStringLiteral("values_T1135.xml"), kT1135Body);
    FileFormResult result;
    QCOMPARE(CallFileFormService(false, 173, vars, xml.toUtf8().constData(), result), 0);
    QCOMPARE(QString(result.transmissionNumber.m_str), QStringLiteral("TN9"));
    QCOMPARE(m_cra->formFilingRequests().size(), 1);
    const CraServiceStandIn::FormFilingRequest r = m_cra->formFilingRequests().first();
    QCOMPARE(r.kind, kind);
    if (partnership) {
        QCOMPARE(r.value(numberElement), filingNumber);
        QCOMPARE(r.value("SoftwareRevisionDate"), QStringLiteral("2026-10-30"));
        // In a partnership's request the EFILER number lies one level deeper, so it is addressed
        // by a path; in a corporation's the name alone is enough.
        QCOMPARE(r.value("TaxProfessionalData/TransmitterEfilerNumber"), QStringLiteral("E1234"));
    } else {
        QCOMPARE(r.value("TransmitterEfilerNumber"), QStringLiteral("E1234"));
        QVERIFY(!r.body.contains("SoftwareRevisionDate"));
    }
}

void TestOnlineFilingFlows::t1135StopsEarly_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message"); // what the one message starts with; empty: none

    QTest::newRow("no T1135") << "no T1135" << -20 << "";
    QTest::newRow("run folder cannot be made") << "run folder" << -30 << kWorkingFolder;
    QTest::newRow("XML file cannot be created")
        << "xml file" << -60 << "Quorvin cannot create the Internet File (.cor file). Please email support@quorvin.ca for help.";
    // The disk fills up while the statement is written.
    if (QFileInfo::exists(QStringLiteral("/dev/full")))
        QTest::newRow("XML file not written")
            << "disk full" << -70 << "Filing message creation failed, error code = [-70].";
}

void TestOnlineFilingFlows::t1135StopsEarly()
{
    QFETCH(QString, obstacle);
    QFETCH(int, result);
    QFETCH(QString, message);

    openReturn(kAccount, 50, obstacle != "no T1135");
    TabWndApp *app = GetTabWndApp();
    // A copy, so the folder can be restored after the row has changed the setting.
    const CString runFolder = app->runFolder;
    // Worked out before an obstacle changes the run folder, so it still names the place where the
    // statement would go.
    const QString xmlPath = QString(runFolder.m_str) + QLatin1Char('/')
                            + T1135XmlFileName(IndividualTaxData::GetReturnFileBaseName(doc()), "T1135").m_str;
    QFile::remove(xmlPath);
    if (obstacle == "run folder") {
        // A plain file takes the place of the parent folder, so the run folder below it cannot be
        // made.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        QVERIFY(writeFile(blocker, "x"));
        app->runFolder = CString(blocker + QStringLiteral("/run"));
    } else if (obstacle == "xml file") {
        // A directory with the name of the statement makes creating the file fail.
        QVERIFY(QDir().mkpath(xmlPath));
    } else if (obstacle == "disk full") {
        // The link can be opened, but /dev/full answers every write as a full disk does, so the
        // failure comes while writing and not while creating the file. That is why this row
        // expects -70 and the one before it -60.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), xmlPath));
    }
    FilingResultRecorder recorder;
    walkWizard(recorder, efilerAndSubmit);
    const int rc = m_window->fileT1135Online(173);
    // The folder and the files are put right before the checks, because a failed check returns at
    // once and would pass the obstacle on to the next row.
    app->runFolder = runFolder;
    QDir().rmdir(xmlPath);
    // No partial statement stays behind to be sent later.
    const bool leftBehind = QFileInfo(xmlPath).isSymLink();
    QFile::remove(xmlPath);
    QVERIFY(!leftBehind);

    QCOMPARE(rc, result);
    const QStringList messages = recorder.messages();
    if (message.isEmpty()) {
        QCOMPARE(messages, QStringList());
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
        QCOMPARE(recorder.entries[0].title, QStringLiteral("Quorvin 2026.2"));
        QCOMPARE(recorder.entries[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Every obstacle is met before the wizard opens, so nothing was shown and nothing sent.
    QCOMPARE(m_seen, QStringList());
    QCOMPARE(m_cra->rawRequests().size(), 0);
    QCOMPARE(statusOf(doc(), kT1135).status, obstacle == "no T1135" ? -99 : 0);
}

void TestOnlineFilingFlows::cancelledFilingRecordsNothing_data()
{
    QTest::addColumn<bool>("at1");
    QTest::newRow("AT1") << true;
    QTest::newRow("T1135") << false;
}

void TestOnlineFilingFlows::cancelledFilingRecordsNothing()
{
    QFETCH(bool, at1);
    openReturn(kAccount, 50, true);
    const ENUMTYPE_FORM formType = at1 ? kAT1 : kT1135;
    // An earlier filing is recorded first, because "nothing recorded" could not be told from a
    // status reset to 0 if the form started out unfiled.
    doc().setFileStatus(formType, 1, CString("2026-01-01 10:00:00"), CString("EARLIER"));
    FilingResultRecorder recorder;
    walkWizard(recorder, cancel);
    if (at1)
        m_window->fileAT1NetFile();
    else
        QCOMPARE(m_window->fileT1135Online(173), 111);

    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_alberta->rawRequests().size() + m_cra->rawRequests().size(), 0);
    const FilingStatus kept = statusOf(doc(), formType);
    QCOMPARE(kept.status, 1);
    QCOMPARE(kept.confirmation, QStringLiteral("EARLIER"));
    QCOMPARE(kept.time, QStringLiteral("2026-01-01 10:00:00"));
}

void TestOnlineFilingFlows::menuCommands()
{
    auto *netFile = m_main->findChild<QAction *>(QStringLiteral("actionAlberta_AT1_NetFile"));
    auto *t1135 = m_main->findChild<QAction *>(QStringLiteral("actionFiling_T1135"));
    QVERIFY(netFile && t1135);
    // Without a return nothing happens.
    QVERIFY(!netFile->isEnabled() && !t1135->isEnabled());

    openReturn(kAccount, 50, true);
    QVERIFY(netFile->isEnabled() && t1135->isEnabled());
    FilingResultRecorder recorder;
    walkWizard(recorder, cancel);
    // Goes through the menu action, so its connection to the filing is tested too. The walk
    // cancels, and nothing is sent.
    t1135->trigger();
    QCOMPARE(m_seen, QStringList{"Filing T1135 Online"});

    // The AT1 filing first needs its working folder.
    CString &folder = GetTabWndApp()->config.RetPdfPath;
    const CString kept = folder;
    const QString blocker = m_dir.filePath(QStringLiteral("pdfblocker"));
    QVERIFY(writeFile(blocker, "x"));
    // The folder would lie below a plain file, so the command cannot create it and has to stop
    // with a message.
    folder = CString(blocker + QStringLiteral("/pdf"));
    netFile->trigger();
    folder = kept;
    // The cancelled T1135 filing brought up no message, so this one comes from the AT1 command.
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY2(recorder.messages()[0].startsWith(QLatin1String(kWorkingFolder) + blocker + QStringLiteral("/pdf)")),
             qPrintable(recorder.messages()[0]));
    QCOMPARE(recorder.entries.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Still only the T1135 wizard: the AT1 command stopped at the folder without opening its own.
    QCOMPARE(m_seen.size(), 1);

    // The same command with the folder restored now reaches the wizard, so the folder was the only
    // thing in its way.
    netFile->trigger();
    QCOMPARE(m_seen, (QStringList{"Filing T1135 Online", "Alberta AT1 NetFile"}));
}

// runFilingTest takes the place of the usual QTEST_MAIN here and receives the test class as its
// template argument.
int main(int argc, char **argv)
{
    return runFilingTest<TestOnlineFilingFlows>(argc, argv);
}

#include "tst_onlinefilingflows.moc"
