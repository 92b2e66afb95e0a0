#include "filing/dlgprevalidate_info.h"
#include "filing/filingdialoghelpers.h"

#include "craservicestandin.h"
#include "filingdialogfixture.h"
#include "filingresultrecorder.h"
#include "filingtestapp.h"
#include "sigvaultfixture.h"
#include "testcertificateauthority.h"

#include <QButtonGroup>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

using namespace filingtest;

namespace {

// Contains <, >, & and ', so its raw, XML-escaped and percent-encoded forms all differ.
// nothingLeftOnDisk() depends on that when it searches for each form separately.
const char kPassword[] = "Pv<al>&id8'";
const QString kBN = QStringLiteral("123456789RC0001");
// Expected both for a fault answered with HTTP 500 and for a server that is not running: the
// dialog words the two cases alike.
const QString kNoConnection = QStringLiteral(
    "Failed to connect to CRA Internet server. Please check firewall option to allow Quorvin to use Internet.");

// Searches the folder and everything below it by file name; an empty list means that no such file
// was found.
QStringList prevalFiles(const QString &folder)
{
    QStringList found;
    // Without QDir::Hidden a dot file, or a file within a hidden folder, would be passed over and
    // the check for leftovers would pass wrongly.
    QDirIterator it(folder, {"*_preval.xml"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

// Lets an answer be stored in a QVariant, which the "answer" column of outcomes_data() needs. The
// macro has to stand outside any namespace and before that first use.
Q_DECLARE_METATYPE(LoopbackResponse)

class TestDlgPreValidateInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheCodeChosen();
    void methods_data();
    void methods();
    void outcomes_data();
    void outcomes();
    void nothingLeftOnDisk_data();
    void nothingLeftOnDisk();
    void returnWithoutT2();
    void skipSendsNothing();

private:
    std::unique_ptr<DlgPreValidate_Info> dialog();
    void choose(DlgPreValidate_Info &dlg, int id, const QString &typedCode = QString());

    TestCertificateAuthority m_ca;
    std::unique_ptr<CraServiceStandIn> m_cra;
    // Read by the callback when the dialog asks for the return's values, not when the dialog is
    // built. init() sets it back to true, so returnWithoutT2() does not affect a later test.
    bool m_hasT2 = true;
};

// When this check fails, QtTest runs none of the test functions, so no dialog is opened without
// the test authority being trusted.
void TestDlgPreValidateInfo::initTestCase()
{
    QString error;
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
}

void TestDlgPreValidateInfo::init()
{
    m_cra = startCraForDialogs(m_ca, "E1234", kPassword);
    QVERIFY(m_cra);
    m_hasT2 = true;
}

// Runs after each row even if the row failed. A server stopped by outcomes() is thus dropped here
// and the next row gets a running one.
void TestDlgPreValidateInfo::cleanup()
{
    m_cra.reset();
}

// Opens the dialog with show(), which returns at once, so the test can go on to work the widgets
// and read result() later. The callback captures this, so the dialog must not outlive the test
// object.
std::unique_ptr<DlgPreValidate_Info> TestDlgPreValidateInfo::dialog()
{
    auto dlg = std::make_unique<DlgPreValidate_Info>(
        [this](std::map<std::string, CString> &vars) {
            // Leaves before any value is set: a caller that gets 111 finds nothing added to vars,
            // while 0 means that all five values are there.
            if (!m_hasT2)
                return 111;
            vars["BN"] = kBN;
            // Markup characters and a letter outside ASCII: methods() expects exactly this text
            // back from the request, so both escaping and encoding have to survive the trip.
            vars["BName"] = QStringLiteral("Acme & <Sons> Ltée");
            vars["BType"] = "1";
            vars["TYSDate"] = "2025-01-01";
            vars["TYEDate"] = "2025-12-31";
            return 0;
        },
        nullptr);
    dlg->show();
    return dlg;
}

// The id is the number at the end of the radio button's object name: 0 for EFILER credentials, 1
// for the web access code. It must name an existing button, since the pointer found is used
// directly. The code is typed with key events, so the field's own input limits apply as they do
// for a user.
void TestDlgPreValidateInfo::choose(DlgPreValidate_Info &dlg, int id, const QString &typedCode)
{
    dlg.findChild<QRadioButton *>(QStringLiteral("fld_option_%1").arg(id))->setChecked(true);
    auto *code = dlg.findChild<QLineEdit *>("fld_wac");
    code->clear();
    QTest::keyClicks(code, typedCode);
    dlg.findChild<QPushButton *>("btnSubmit")->click();
}

void TestDlgPreValidateInfo::opensWithTheCodeChosen()
{
    auto dlg = dialog();
    auto *group = dlg->findChild<QButtonGroup *>("fld_option");
    QVERIFY(group);
    QCOMPARE(group->checkedId(), 1);
    // The group's id agrees with the number in the object name, the same number that the tests
    // pass to choose().
    QCOMPARE(group->id(dlg->findChild<QRadioButton *>("fld_option_0")), 0);

    auto *code = dlg->findChild<QLineEdit *>("fld_wac");
    // Fourteen letters are typed and the field keeps the first ten, so K to N are dropped.
    QTest::keyClicks(code, "ABCDEFGHIJKLMN");
    QCOMPARE(code->text(), QStringLiteral("ABCDEFGHIJ"));

    auto *link = dlg->findChild<QLabel *>("URL_WAC_CODE");
    QCOMPARE(linkTarget(link->text()), QString::fromLatin1(kMakerWacPage));
    // The label holds HTML, so the words the user reads are checked apart from the address behind
    // them.
    QCOMPARE(QTextDocumentFragment::fromHtml(link->text()).toPlainText(), QStringLiteral("Get WAC Online"));
    QVERIFY(link->openExternalLinks());
}

void TestDlgPreValidateInfo::methods_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("efilerNumber");
    QTest::addColumn<QString>("typedCode");
    QTest::addColumn<QString>("message"); // empty: sent with user and password
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    const QString noEfiler =
        "Please enter EFiler ID and password in 'Tax Preparer Info' from menu Start | Preference.";
    const QString noCode = "Please enter the web access code for Corporation Internet Filing (CIF).";
    // Blanks are trimmed before sending: " AB12CD  " goes out as the user name AB12CD, with an
    // empty password.
    QTest::newRow("code with blanks around") << 1 << "E1234" << " AB12CD  " << "" << "AB12CD" << "";
    QTest::newRow("no code") << 1 << "E1234" << "" << noCode << "" << "";
    // Blanks alone count as no code, so trimming has to come before the test for an empty field.
    QTest::newRow("code of blanks") << 1 << "E1234" << "    " << noCode << "" << "";
    QTest::newRow("EFILER credentials") << 0 << "E1234" << "" << "" << "E1234" << kPassword;
    // A code is typed here as well, to show that it does not stand in for the missing number while
    // option 0 is chosen.
    QTest::newRow("EFILER number missing") << 0 << "" << "AB12CD" << noEfiler << "" << "";
}

void TestDlgPreValidateInfo::methods()
{
    QFETCH(int, option);
    QFETCH(QString, efilerNumber);
    QFETCH(QString, typedCode);
    QFETCH(QString, message);
    QFETCH(QString, user);
    QFETCH(QString, password);

    GetTabWndApp()->config.BusinessEFileNum = efilerNumber;
    FilingResultRecorder shown;
    auto dlg = dialog();
    choose(*dlg, option, typedCode);

    // Rows with a message must stop before the network: rawRequests() is empty, so not even a
    // request without credentials was made. The dialog stays open for the user to correct the
    // input.
    if (!message.isEmpty()) {
        QCOMPARE(shown.messages(), QStringList{message});
        QCOMPARE(m_cra->rawRequests().size(), 0);
        QVERIFY(dlg->isVisible());
        return;
    }
    QCOMPARE(shown.messages(), QStringList());
    QCOMPARE(m_cra->t2Requests().size(), 1);
    const CraServiceStandIn::T2Request r = m_cra->t2Requests().first();
    QCOMPARE(r.operation, QStringLiteral("preValidate"));
    QCOMPARE(r.username, user);
    QCOMPARE(r.password, password);
    QCOMPARE(r.field("BusinessNumber"), kBN);
    QCOMPARE(r.field("BusinessName"), QStringLiteral("Acme & <Sons> Ltée"));
    QCOMPARE(r.field("TaxationYearEndDate"), QStringLiteral("2025-12-31"));
    QCOMPARE(r.field("SoftwareID"), GetTabWndApp()->config.T2SoftwareCode.m_str);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
}

void TestDlgPreValidateInfo::outcomes_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("text");

    // Only fills the column for the last row; with stopped set, outcomes() never queues it.
    const LoopbackResponse none;
    QTest::newRow("succeeded") << CraServiceStandIn::preValidation("true", "2026-02-02T09:00:00") << false
                               << "T2 return pre-validation succeeded, timestamp is (2026-02-02T09:00:00).";
    QTest::newRow("succeeded without time stamp") << CraServiceStandIn::preValidation("true", QString()) << false
                                                  << "T2 return pre-validation succeeded, timestamp is ().";
    // The reason from the server contains "<do>", which must reach the user as those characters
    // and not vanish as a tag.
    QTest::newRow("refused") << CraServiceStandIn::preValidationError("PV03", "Dates <do> not match.") << false
                             << "T2 return pre-validation failed, error code PV03, the reason is (Dates <do> not match.).";
    // An answer that arrives but cannot be read gets a different text from a failed connection,
    // although neither yields a result.
    QTest::newRow("answer unreadable") << CraServiceStandIn::plainText(200, "maintenance") << false
                                       << "CIF filing failed. Please email tax return file to Quorvin for support.";
    QTest::newRow("fault with HTTP 500") << CraServiceStandIn::soapFault("soapenv:Server", "Down") << false
                                         << kNoConnection;
    QTest::newRow("server stopped") << none << true << kNoConnection;
}

void TestDlgPreValidateInfo::outcomes()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(bool, stopped);
    QFETCH(QString, text);

    // The answer is queued, or the server stopped, before the dialog submits; afterwards it would
    // be too late to influence the outcome.
    if (stopped)
        m_cra->stop();
    else
        m_cra->queuePreValidationAnswer(answer);
    FilingResultRecorder shown;
    auto dlg = dialog();
    choose(*dlg, 1, "AB12CD");

    // Success and failure alike give exactly one result window with the same title, heading and
    // file link, and close the dialog as accepted. Only the details differ.
    QCOMPARE(shown.results.size(), 1);
    const ShownFilingResult r = shown.results.first();
    QCOMPARE(r.title, QStringLiteral("Corporation Return Pre-Validate Result"));
    QCOMPARE(r.heading, QStringLiteral("Pre-Validate Result"));
    QCOMPARE(r.details, text);
    QCOMPARE(linkCount(r.detailsHtml), 0);
    QCOMPARE(r.linkLabel, QStringLiteral("Result File"));
    QCOMPARE(r.filePath, cifResultPath());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
}

void TestDlgPreValidateInfo::nothingLeftOnDisk_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QByteArray>("secret");
    QTest::newRow("EFILER password") << 0 << false << QByteArray(kPassword);
    QTest::newRow("EFILER password, test mode") << 0 << true << QByteArray(kPassword);
    // Eight characters, so the ten-character field takes the code whole.
    QTest::newRow("web access code, test mode") << 1 << true << QByteArray("Wq7Zk3Rx");
}

void TestDlgPreValidateInfo::nothingLeftOnDisk()
{
    QFETCH(int, option);
    QFETCH(bool, testMode);
    QFETCH(QByteArray, secret);
    // Set on each row, false included, so that a row does not inherit the mode of the one before.
    GetTabWndApp()->config.MODEDEBUG = testMode;

    FilingResultRecorder shown;
    // Has to exist before the dialog submits, or lines logged on the way would be missed.
    LogCapture log;
    auto dlg = dialog();
    // On the EFILER rows the password is typed into the code field too. It has eleven characters
    // and the field keeps ten, which does not matter because option 0 sends E1234 as the user
    // name.
    choose(*dlg, option, QString::fromUtf8(secret));
    // Proves that a submission took place. Without it the searches below would pass just as well
    // if nothing had been sent.
    QCOMPARE(m_cra->t2Requests().size(), 1);
    QCOMPARE(m_cra->t2Requests().first().username, option == 0 ? QStringLiteral("E1234") : QString(secret));

    QCOMPARE(prevalFiles(homeFolder()), QStringList());
    QCOMPARE(prevalFiles(GetTabWndApp()->config.RetPdfPath.m_str), QStringList());
    QCOMPARE(filesContaining(homeFolder(), secret), QStringList());
    // In this form the password reads Pv%3Cal%3E%26id8%27. The web access code has only letters
    // and digits and stays unchanged, so for that row this repeats the search above.
    QCOMPARE(filesContaining(homeFolder(), secret.toPercentEncoding()), QStringList());
    // Named and numeric escapes of the password's start. Both fragments end before the ampersand,
    // so they match however the rest was escaped.
    QCOMPARE(filesContaining(homeFolder(), "Pv&lt;al&gt;"), QStringList());
    QCOMPARE(filesContaining(homeFolder(), "Pv&#60;al"), QStringList());
    for (const QString &line : log.lines)
        QVERIFY2(!line.contains(QString::fromUtf8(secret)), qPrintable(line));
}

void TestDlgPreValidateInfo::returnWithoutT2()
{
    // Makes the callback answer 111 when the submission asks for the return's values.
    m_hasT2 = false;
    FilingResultRecorder shown;
    auto dlg = dialog();
    choose(*dlg, 0);
    // Nothing of the credentials goes out without the return's values.
    QCOMPARE(m_cra->rawRequests().size(), 1);
    // One request is still made, but with an empty body. The user also gets a result, and the
    // dialog closes as accepted.
    QCOMPARE(m_cra->rawRequests().first().body, QByteArray());
    QCOMPARE(shown.results.size(), 1);
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
}

void TestDlgPreValidateInfo::skipSendsNothing()
{
    auto dlg = dialog();
    dlg->findChild<QPushButton *>("btnCancel")->click();
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(m_cra->rawRequests().size(), 0);
}

int main(int argc, char **argv)
{
    return runFilingTest<TestDlgPreValidateInfo>(argc, argv);
}

#include "tst_dlgprevalidate_info.moc"
