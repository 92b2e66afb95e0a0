#include "filing/cnetfileresultdlg.h"
#include "filing/filingdialoghelpers.h"

#include "craservicestandin.h"
#include "filingdialogfixture.h"
#include "filingresultrecorder.h"
#include "filingtestapp.h"
#include "testcertificateauthority.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

using namespace filingtest;

namespace {

// The characters <, >, & and ' have a meaning in XML, so filingMethods() gets this password back
// unchanged only if it is escaped in the request.
const char kPassword[] = "pa<ss>&w'd";
// The literal is split after \x1D because a hex escape takes in every hex digit that follows, so
// the 1 would become part of it. The text ends in EOD without a line break, which matters when
// filingMethods() compares the attachment.
const QByteArray kCor = "100\x1D" "1\n1011234\nEOD";
const QString kFailed = QStringLiteral("T2 Internet Filing Failed");

} // namespace

// Lets a LoopbackResponse travel in a QVariant, which addColumn() and QFETCH in the outcomes test
// need. The macro specializes a Qt template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(LoopbackResponse)

class TestCNetfileResultDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheFilingFile();
    void outcomes_data();
    void outcomes();
    void withoutAnswer_data();
    void withoutAnswer();
    void unreadableFilingFile();
    void filingMethods_data();
    void filingMethods();
    void closingFilesNothing_data();
    void closingFilesNothing();
    void titleNamesTestHosts_data();
    void titleNamesTestHosts();

private:
    std::unique_ptr<CNetfileResultDlg> dialog();
    void clickFile(CNetfileResultDlg &dlg, const QString &method, const QString &typedCode = QString());

    TestCertificateAuthority m_ca;
    // Replaced for each test row, so request counts and queued answers never carry over from one
    // row to the next.
    std::unique_ptr<CraServiceStandIn> m_cra;
    FilingReportLog m_log;
    QString m_corPath;
};

void TestCNetfileResultDlg::initTestCase()
{
    QString error;
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
    m_corPath = writeFixture(GetTabWndApp()->config.RetPdfPath.m_str, "Acme Ltd.cor", kCor);
}

void TestCNetfileResultDlg::init()
{
    m_cra = startCraForDialogs(m_ca, "E1234", kPassword);
    QVERIFY(m_cra);
    // The log object lives as long as the test class, so without this the size checks would also
    // count reports of earlier rows.
    m_log.reports.clear();
}

void TestCNetfileResultDlg::cleanup()
{
    m_cra.reset();
}

// Opens the dialog on the shared filing file, with its reports going to m_log. It has no parent,
// so the returned pointer is its only owner, and a test can still read result(), filed and
// resultText after the dialog has closed. show() returns at once, unlike exec(), which leaves the
// test free to press buttons.
std::unique_ptr<CNetfileResultDlg> TestCNetfileResultDlg::dialog()
{
    auto dlg = std::make_unique<CNetfileResultDlg>(m_log.poster(), nullptr);
    dlg->setFilingInfo(m_corPath, "Balance owing: $1,250", "caption", "https://www.canada.ca/cif",
                       kMakerWacPage);
    dlg->show();
    return dlg;
}

// Any method other than "efile" takes the web access code path, and typedCode is used only there.
// click() runs the connected slots before it returns, and the callers check results without
// waiting, so the whole filing has to finish inside the click. Widgets are found by object name,
// which must match the names in the dialog.
void TestCNetfileResultDlg::clickFile(CNetfileResultDlg &dlg, const QString &method, const QString &typedCode)
{
    if (method == "efile") {
        dlg.findChild<QPushButton *>("btnEFile")->click();
    } else {
        dlg.findChild<QLineEdit *>("edtWAC")->setText(typedCode);
        dlg.findChild<QPushButton *>("btnNetFile")->click();
    }
}

void TestCNetfileResultDlg::showsTheFilingFile()
{
    auto dlg = dialog();
    QCOMPARE(dlg->findChild<QLabel *>("lblResult")->text(), QStringLiteral("Balance owing: $1,250"));
    QCOMPARE(dlg->findChild<QLabel *>("lblCorFilePath")->text(), QDir::toNativeSeparators(m_corPath));
    QCOMPARE(linkTarget(dlg->findChild<QLabel *>("lblCIFWebURL")->text()), QStringLiteral("https://www.canada.ca/cif"));
    QCOMPARE(linkTarget(dlg->findChild<QLabel *>("lblWACURL")->text()), QString::fromLatin1(kMakerWacPage));
    QVERIFY(dlg->findChild<QLabel *>("lblWACURL")->openExternalLinks());
    QVERIFY(!dlg->filed);
    QVERIFY(dlg->resultText.IsEmpty());
}

// The text column is the full message shown, while resultText is what the dialog keeps for its
// caller. They differ for a success: the confirmed row shows the sentence with date and time but
// keeps just T2-778899. For a failure both are the same sentence.
void TestCNetfileResultDlg::outcomes_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("linkLabel");
    QTest::addColumn<bool>("linksLog"); // else the result file
    QTest::addColumn<bool>("filed");
    QTest::addColumn<QString>("resultText");

    const QString success = "Corporate Internet Filing is successful. The confirmation code is T2-778899.";
    QTest::newRow("confirmed") << CraServiceStandIn::filingConfirmation("T2-778899", "2026-03-01T10:11:12")
                               << "T2 Internet Filing Is Successful!"
                               << success + " Filing accepted date and time: 2026-03-01T10:11:12" << success << true
                               << true << "T2-778899";
    // The service's text is shown as it came, never as markup.
    const QString markup = "BN <b>not</b> valid, see <a href=\"https://evil.example\">here</a>";
    const QString rejected = "Corporate Internet Filing failed, error code T2E017, the reason is (" + markup + ").";
    QTest::newRow("rejected") << CraServiceStandIn::filingError("T2E017", markup) << kFailed << rejected
                              << "Check filing result file" << false << false << rejected;
    // The answer arrives with status 200 but is no XML, so a good HTTP status alone must not count
    // as a filing. Such an answer gets error code -1 in place of one from the service.
    const QString unreadable = "Corporate Internet Filing failed, error code -1, the reason is (cannot find root node).";
    QTest::newRow("answer unreadable") << CraServiceStandIn::plainText(200, "maintenance") << kFailed << unreadable
                                       << "Check filing result file" << false << false << unreadable;
}

void TestCNetfileResultDlg::outcomes()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(QString, linkLabel);
    QFETCH(bool, linksLog);
    QFETCH(bool, filed);
    QFETCH(QString, resultText);

    // The answer has to be queued before the click, because the request is sent and answered
    // within it.
    m_cra->queueFilingAnswer(answer);
    FilingResultRecorder shown;
    auto dlg = dialog();
    clickFile(*dlg, "efile");

    QCOMPARE(m_cra->t2Requests().size(), 1);
    QCOMPARE(shown.messages(), QStringList());
    QCOMPARE(shown.results.size(), 1);
    const ShownFilingResult r = shown.results.first();
    QCOMPARE(r.title, QStringLiteral("Corporation Internet Filing Result (%1)").arg(m_cra->host()));
    QCOMPARE(r.heading, heading);
    QCOMPARE(r.details, text);
    // In the rejected row the service's text contains an anchor tag. The details must show that
    // tag as plain characters, so the HTML behind them may hold no link.
    QCOMPARE(linkCount(r.detailsHtml), 0);
    QCOMPARE(r.linkLabel, linkLabel);
    QCOMPARE(r.filePath, linksLog ? cifLogPath() : cifResultPath());

    // Every attempt closes the dialog so the flow records its outcome.
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(dlg->filed, filed);
    QCOMPARE(dlg->resultText.m_str, resultText);
    QCOMPARE(m_log.reports.size(), 1);
    QCOMPARE(m_log.reports[0].formType, 1);
    QCOMPARE(m_log.reports[0].success, filed);
    QCOMPARE(m_log.reports[0].confirmation, resultText);
    // A success is reported with the sentence without date and time, which is also the link label.
    // A failure is reported with the full text, and that text fills the confirmation field too.
    QCOMPARE(m_log.reports[0].message, filed ? linkLabel : text);
}

void TestCNetfileResultDlg::withoutAnswer_data()
{
    addNoAnswerRows();
}

// Covers the rows where no usable answer comes back, filing with a web access code where
// outcomes() uses the EFILER button. The dialog still closes as accepted and keeps the whole
// message in resultText, so the caller learns that the outcome is unknown.
void TestCNetfileResultDlg::withoutAnswer()
{
    QFETCH(QString, server);
    QFETCH(QString, reason);
    ShortTimeout shortWait(kNoAnswerWaitMs);
    makeNoAnswer(*m_cra, server,
                 [this] { m_cra->queueFilingAnswer(CraServiceStandIn::soapFault("soapenv:Server", "Internal error")); });

    FilingResultRecorder shown;
    auto dlg = dialog();
    clickFile(*dlg, "wac", "AB12CD");

    // Never an exchange that succeeded: the return may have arrived, and the
    // user is told to check before filing again.
    QCOMPARE(shown.results.size(), 1);
    const ShownFilingResult r = shown.results.first();
    QCOMPARE(r.heading, kFailed);
    QVERIFY2(saysOutcomeUnknown(r.details, reason), qPrintable(r.details));
    QCOMPARE(r.filePath, cifResultPath());
    QVERIFY(!dlg->filed);
    QCOMPARE(dlg->resultText.m_str, r.details);
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // Nothing is posted here, whereas a rejection in outcomes() does post a report: without a
    // usable answer there is no outcome to report.
    QCOMPARE(m_log.reports.size(), 0);
}

void TestCNetfileResultDlg::unreadableFilingFile()
{
    FilingResultRecorder shown;
    auto dlg = dialog();
    // Replaces the path that dialog() has already set on the open dialog, so the click works with
    // a file that does not exist.
    dlg->setFilingInfo(m_corPath + ".missing", "b", "c", "https://www.canada.ca/cif", kMakerWacPage);
    clickFile(*dlg, "efile");

    // The file is read before the service is contacted, so not even a raw request may arrive.
    QCOMPARE(m_cra->rawRequests().size(), 0);
    QCOMPARE(shown.results.size(), 1);
    QCOMPARE(shown.results[0].heading, kFailed);
    // The middle of the message is left out of the comparison; its fixed start and end are checked
    // separately.
    QVERIFY2(shown.results[0].details.startsWith("Corporate Internet Filing failed, error code -1, the reason is (The "
                                                 "internet-filing file "),
             qPrintable(shown.results[0].details));
    QVERIFY(shown.results[0].details.endsWith("nothing was sent.)."));
    QVERIFY(!dlg->filed);
    QCOMPARE(dlg->resultText.m_str, shown.results[0].details);
}

// A web access code is sent as the user name with an empty password. Its rows keep valid EFILER
// credentials configured, which shows that those are not sent along or used as a fallback. Blanks
// around the code are removed first: "  AB12CD \t" is sent as AB12CD, and a code of three blanks
// counts as none.
void TestCNetfileResultDlg::filingMethods_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("efilerNumber");
    QTest::addColumn<QString>("efilerPassword");
    QTest::addColumn<QString>("typedCode");
    QTest::addColumn<QString>("message"); // empty: filed with user and password
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    const QString noEfiler =
        "Please enter EFiler ID and password in 'Tax Preparer Info' from menu Start | Preference.";
    const QString noCode = "Please enter the web access code for Corporation Internet Filing (CIF).";
    QTest::newRow("EFILER credentials") << "efile" << "E1234" << kPassword << "" << "" << "E1234" << kPassword;
    QTest::newRow("EFILER number missing") << "efile" << "" << kPassword << "" << noEfiler << "" << "";
    QTest::newRow("EFILER password missing") << "efile" << "E1234" << "" << "" << noEfiler << "" << "";
    QTest::newRow("code with blanks around") << "wac" << "E1234" << kPassword << "  AB12CD \t" << "" << "AB12CD"
                                             << "";
    QTest::newRow("code of blanks") << "wac" << "E1234" << kPassword << "   " << noCode << "" << "";
    QTest::newRow("no code") << "wac" << "E1234" << kPassword << "" << noCode << "" << "";
}

void TestCNetfileResultDlg::filingMethods()
{
    QFETCH(QString, method);
    QFETCH(QString, efilerNumber);
    QFETCH(QString, efilerPassword);
    QFETCH(QString, typedCode);
    QFETCH(QString, message);
    QFETCH(QString, user);
    QFETCH(QString, password);

    // Must be a reference, since the dialog reads the application's own settings and a changed
    // copy would have no effect.
    CT2AppConfig &c = GetTabWndApp()->config;
    c.BusinessEFileNum = efilerNumber;
    c.BusinessEFilePassword = efilerPassword;
    FilingResultRecorder shown;
    auto dlg = dialog();
    clickFile(*dlg, method, typedCode);

    if (!message.isEmpty()) {
        QCOMPARE(shown.messages(), QStringList{message});
        QCOMPARE(m_cra->rawRequests().size(), 0);
        QVERIFY(dlg->isVisible());
        // 0 is also the value of QDialog::Rejected, so only the visibility check above shows that
        // the dialog stayed open for a correction.
        QCOMPARE(dlg->result(), 0);
        return;
    }
    QCOMPARE(m_cra->t2Requests().size(), 1);
    const CraServiceStandIn::T2Request r = m_cra->t2Requests().first();
    QCOMPARE(r.username, user);
    QCOMPARE(r.password, password);
    // The attachment is the file's content plus one line break after the closing EOD.
    QCOMPARE(r.attachment, kCor + '\n');
    QVERIFY(dlg->filed);
}

void TestCNetfileResultDlg::closingFilesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "close";
    QTest::newRow("Escape") << "escape";
}

void TestCNetfileResultDlg::closingFilesNothing()
{
    QFETCH(QString, how);
    auto dlg = dialog();
    if (how == "close")
        dlg->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Close)->click();
    else
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
    // An untouched dialog has this result too, so it proves a close only together with the
    // visibility check.
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(m_cra->rawRequests().size(), 0);
    QVERIFY(!dlg->filed);
    QCOMPARE(m_log.reports.size(), 0);
}

void TestCNetfileResultDlg::titleNamesTestHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("named");
    QTest::newRow("production host") << "apps.cra-arc.gc.ca" << false;
    QTest::newRow("production host, other case") << "Apps.CRA-ARC.gc.ca" << false;
    QTest::newRow("certification test host") << "apps.cert.cra-arc.gc.ca" << true;
    QTest::newRow("loopback") << "127.0.0.1:8443" << true;
}

void TestCNetfileResultDlg::titleNamesTestHosts()
{
    QFETCH(QString, host);
    QFETCH(bool, named);
    QCOMPARE(namesTestHost(host, productionEndpoints().T2WebServiceServer), named);
}

int main(int argc, char **argv)
{
    return runFilingTest<TestCNetfileResultDlg>(argc, argv);
}

#include "tst_cnetfileresultdlg.moc"
