#include "filing/cifclient.h"

#include "craservicestandin.h"
#include "filingtestapp.h"
#include "testcertificateauthority.h"

#include <QDir>
#include <QtTest>

using namespace filingtest;

namespace {

// Holds the five characters that XML treats as markup, so a missing escape on the way to the
// service shows up as a malformed envelope or a changed password. The disk searches look for this
// raw text and for its escaped start, "pa&#60;ss".
const char kPassword[] = "pa<ss>&\"w'd";
const char kWac[] = "WAC&<77>";
// The literal is split after \x1D because a hex escape takes in every hex digit that follows:
// written in one piece, the 1 would become part of the escape. The content has no final newline,
// which filingRequest() relies on when it expects exactly one to be added.
const QByteArray kCor = QByteArray("100\x1D" "1\n1011234\nEOD");

// The values of a pre-validation as the dialog and the T2 give them.
std::map<std::string, CString> preValidationValues(bool withTimes)
{
    std::map<std::string, CString> v;
    v["efilerid"] = "E1234";
    v["password"] = kPassword;
    v["softwareID"] = "QV17";
    v["BN"] = "123456789RC0001";
    // Markup and a non-ASCII letter in one value check escaping and encoding together;
    // preValidationRequest() expects the identical text back.
    v["BName"] = QStringLiteral("Smith & <Sons> \"Ltée\"");
    v["BType"] = "1";
    v["TYSDate"] = "2025-01-01";
    v["TYEDate"] = "2025-12-31";
    // Without times the two keys are absent, not empty, and the request must then leave out both
    // elements.
    if (withTimes) {
        v["TYSTime"] = "00:00";
        v["TYETime"] = "23:59";
    }
    return v;
}

} // namespace

// Needed before LoopbackResponse can be a test column, since addColumn and QFETCH pass values
// through QVariant. It has to stand at global scope and ahead of the first such use.
Q_DECLARE_METATYPE(LoopbackResponse)

class TestCifClient : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() and cleanup() run around
    // each data row, and a slot ending in _data supplies the rows for the one it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void filingAnswers_data();
    void filingAnswers();
    void filingRequest_data();
    void filingRequest();
    void filingWithoutAnswer_data();
    void filingWithoutAnswer();
    void unreadableFilingFile_data();
    void unreadableFilingFile();
    void filingLogs_data();
    void filingLogs();

    void preValidationRequest_data();
    void preValidationRequest();
    void preValidationAnswers_data();
    void preValidationAnswers();
    void preValidationKeepsPasswordOffDisk();

    void answersWithOtherPrefixes_data();
    void answersWithOtherPrefixes();

private:
    QString corFile(const QByteArray &content = kCor);
    int file(const std::string &user, const std::string &password, CIFResultStruct &result);

    TestCertificateAuthority m_ca;
    CraServiceStandIn *m_cra = nullptr;
};

void TestCifClient::initTestCase()
{
    QString error;
    // A failure here stops the whole run, as no exchange over HTTPS could succeed without the
    // trusted authority.
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
}

void TestCifClient::init()
{
    m_cra = new CraServiceStandIn;
    QVERIFY(m_cra->start(m_ca));
    CT2AppConfig &c = GetTabWndApp()->config;
    c.T2WebServiceServer = m_cra->host();
    // The config outlives a row and filingLogs() switches this on, so it is reset here and not
    // left to the test that changed it.
    c.MODEDEBUG = false;
    removeFilingLogs();
}

void TestCifClient::cleanup()
{
    // Freed here and not at the end of each test, because a failed QCOMPARE or QVERIFY returns
    // from the test function at once.
    delete m_cra;
    m_cra = nullptr;
}

QString TestCifClient::corFile(const QByteArray &content)
{
    return writeFixture(GetTabWndApp()->config.RetPdfPath.m_str, "Acme Ltd.cor", content);
}

int TestCifClient::file(const std::string &user, const std::string &password, CIFResultStruct &result)
{
    // Returns the client's own code, which the tests compare separately from result.status; the
    // two can differ, as with 255 and -1 for an answer that cannot be used.
    return CallCRAFileReturn(user, password, corFile().toStdString(), result);
}

void TestCifClient::filingAnswers_data()
{
    // The code column is the return value of the call, the others are fields of the result. An
    // errorCode of "-1" means that the service gave none, and a timestamp of "*" means that just
    // the format is checked.
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("timestamp");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("errorCode");

    QTest::newRow("confirmed")
        << CraServiceStandIn::filingConfirmation("T2-778899", "2026-03-01T10:11:12") << 0 << 0 << "T2-778899"
        << "2026-03-01T10:11:12" << "" << "-1";
    QTest::newRow("confirmed without time stamp")
        << CraServiceStandIn::filingConfirmation("T2-1", QString()) << 0 << 0 << "T2-1" << "" << "" << "-1";
    QTest::newRow("error")
        << CraServiceStandIn::filingError("T2E017", "The business number is not valid.") << 1 << 1 << ""
        << "*" << "The business number is not valid." << "T2E017";
    QTest::newRow("error, texts without prefix")
        << CraServiceStandIn::filingError("T2E018", "Tax year end is wrong.", false) << 1 << 1 << "" << "*"
        << "Tax year end is wrong." << "T2E018";
    // The message tells how far reading got. This body is well-formed XML but has no
    // FileReturnResponse; the next row has an empty one, so the search goes on to the error text;
    // plain text fails at the root node.
    QTest::newRow("fault with HTTP 200")
        << CraServiceStandIn::soapFault("soapenv:Server", "Internal error", 200) << 255 << -1 << "" << "*"
        << "cannot find tgif:FileReturnResponse" << "-1";
    QTest::newRow("response without confirmation or error")
        << LoopbackResponse::text(200, "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                       "<soapenv:Body><tgif:FileReturnResponse xmlns:tgif=\"urn:x\"/>"
                                       "</soapenv:Body></soapenv:Envelope>")
        << 255 << -1 << "" << "*" << "cannot find <ErrorMessage>" << "-1";
    QTest::newRow("not XML") << CraServiceStandIn::plainText(200, "Service temporarily unavailable") << 255 << -1
                             << "" << "*" << "cannot find root node" << "-1";
    // A cut-off answer is never read as far as it goes: its confirmation
    // number may be cut too.
    LoopbackResponse cut = CraServiceStandIn::filingConfirmation("T2-123456", "2026-03-01T10:11:12");
    // "T2-123" is six characters long, so the body ends right after them and the last three digits
    // of T2-123456 are lost, along with the closing tags.
    cut.body = cut.body.left(cut.body.indexOf("T2-123") + 6);
    QTest::newRow("cut-off answer") << cut << 255 << -1 << "" << "*" << "cannot find root node" << "-1";
}

void TestCifClient::filingAnswers()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(int, code);
    QFETCH(int, status);
    QFETCH(QString, confirmation);
    QFETCH(QString, timestamp);
    QFETCH(QString, message);
    QFETCH(QString, errorCode);

    m_cra->queueFilingAnswer(answer);
    CIFResultStruct result;
    QCOMPARE(file("E1234", kPassword, result), code);
    QCOMPARE(result.status, status);
    QCOMPARE(result.confirmation.m_str, confirmation);
    // The plain-text answer carries no time at all, so in such rows the client supplies one, which
    // cannot be known beforehand. Its format has a space between date and time, while a time sent
    // by the service is kept as received, with the T.
    if (timestamp == "*")
        QVERIFY2(QDateTime::fromString(result.timestamp.m_str, "yyyy-MM-dd HH:mm:ss").isValid(),
                 qPrintable(result.timestamp.m_str));
    else
        QCOMPARE(result.timestamp.m_str, timestamp);
    QCOMPARE(result.message.m_str, message);
    QCOMPARE(result.errorCode.m_str, errorCode);
    QCOMPARE(QString::fromStdString(result.host), m_cra->host());
    // Exactly one request, also after a fault or an unreadable answer: a silent retry could file
    // the return twice.
    QCOMPARE(m_cra->t2Requests().size(), 1);
}

void TestCifClient::filingRequest_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("electronic filer") << QByteArray("E1234") << QByteArray(kPassword);
    // A web access code travels in the user argument with an empty password, so in this case the
    // user name is the secret.
    QTest::newRow("web access code") << QByteArray(kWac) << QByteArray();
}

void TestCifClient::filingRequest()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);

    CIFResultStruct result;
    QCOMPARE(file(user.toStdString(), password.toStdString(), result), 0);
    QVERIFY(!result.confirmation.IsEmpty());

    // The raw list shows the HTTP request as it arrived; t2Requests() gives the same request split
    // into its MIME parts with the envelope parsed.
    const QList<LoopbackRequest> raw = m_cra->rawRequests();
    QCOMPARE(raw.size(), 1);
    QCOMPARE(raw[0].path(), QByteArray(CraServiceStandIn::kT2Path));
    // Credentials belong in the Security header of the envelope, not in an HTTP header. SOAPAction
    // must be absent here, whereas a pre-validation has to send it.
    QVERIFY(!raw[0].hasHeader("Authorization"));
    QVERIFY(!raw[0].hasHeader("SOAPAction"));

    const CraServiceStandIn::T2Request r = m_cra->t2Requests().first();
    QVERIFY(r.contentType.startsWith("multipart/related;"));
    QVERIFY(r.contentType.contains("boundary=\"MULTI-PARTS-FORM-DATA-BOUNDARY\""));
    QVERIFY(r.contentType.contains("type=\"text/xml\""));
    // The start parameter names the part that holds the envelope, so it has to equal the
    // Content-ID of the first part checked below.
    QVERIFY(r.contentType.contains("start=\"<soapPart>\""));
    QCOMPARE(r.parts.size(), 2);
    QCOMPARE(r.parts[0].header("Content-Type"), QByteArray("text/xml; charset=iso-8859-1"));
    QCOMPARE(r.parts[0].header("Content-Transfer-Encoding"), QByteArray("8bit"));
    QCOMPARE(r.parts[0].header("Content-ID"), QByteArray("<soapPart>"));
    QCOMPARE(r.parts[1].header("Content-Type"), QByteArray("text/plain; charset=iso-8859-1"));

    QVERIFY2(r.xml.wellFormed, qPrintable(r.xml.error));
    // The encoding declared in the envelope has to agree with the charset of its MIME part, or the
    // service would decode accented letters wrongly.
    QVERIFY(r.envelope.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"));
    QCOMPARE(r.xml.elements.first().qualifiedName, QStringLiteral("soap-env:Envelope"));
    QCOMPARE(r.xml.elements.first().namespaceUri, QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    QCOMPARE(r.operation, QStringLiteral("fileReturn"));
    QCOMPARE(r.xml.find("Envelope/Body/fileReturn")->namespaceUri, QString(CraServiceStandIn::kTgifNamespace));
    // The operation element is empty because the return itself travels as the second part.
    QCOMPARE(r.xml.text("Envelope/Body/fileReturn"), QString());
    // Markup characters in the credentials reach the service as the same text.
    QCOMPARE(r.username, QString::fromUtf8(user));
    QCOMPARE(r.password, QString::fromUtf8(password));
    // With a web access code the password is empty, but its element must still be sent.
    QVERIFY(r.xml.has("Envelope/Header/Security/UsernameToken/Password"));
    // The file goes out byte for byte, control character included, followed by one newline.
    QCOMPARE(r.attachment, kCor + '\n');
}

void TestCifClient::filingWithoutAnswer_data()
{
    // Supplies the server and reason columns that the test fetches.
    addNoAnswerRows();
}

void TestCifClient::filingWithoutAnswer()
{
    QFETCH(QString, server);
    QFETCH(QString, reason);
    // Keeps the wait short while this test runs, so that a server that stays silent does not hold
    // up the suite for the normal timeout.
    ShortTimeout shortWait(kNoAnswerWaitMs);
    // The lambda queues a fault with the default HTTP status, which counts as no answer. The same
    // fault sent with HTTP 200 in filingAnswers() is read as an answer and gives 255.
    makeNoAnswer(*m_cra, server,
                 [this] { m_cra->queueFilingAnswer(CraServiceStandIn::soapFault("soapenv:Server", "Internal error")); });

    CIFResultStruct result;
    QCOMPARE(file("E1234", kPassword, result), int(CIF_RESULT_NO_CONNECTION));
    // Never shown as an exchange that took place: the return may have
    // arrived, so the user must look before filing again.
    QCOMPARE(result.status, -1);
    QVERIFY(result.confirmation.IsEmpty());
    QVERIFY2(saysOutcomeUnknown(result.message.m_str, reason), qPrintable(result.message.m_str));
    QCOMPARE(QString::fromStdString(result.host), m_cra->host());
    // The result file is for answers received, so it must have no content here.
    QCOMPARE(readFile(cifResultPath()), QByteArray());
}

void TestCifClient::unreadableFilingFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
    QTest::newRow("folder") << "folder";
}

void TestCifClient::unreadableFilingFile()
{
    QFETCH(QString, kind);
    // An empty file is written first and serves the "empty" row as it is; the other two kinds
    // start by removing it.
    QString path = corFile(QByteArray());
    if (kind == "missing") {
        QFile::remove(path);
    } else if (kind == "folder") {
        QFile::remove(path);
        // The file has to be gone before this, since a folder cannot be created under a name that
        // a file holds. The path then exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(path));
    }

    CIFResultStruct result;
    QCOMPARE(CallCRAFileReturn("E1234", kPassword, path.toStdString(), result), int(CIF_RESULT_FILE_NOT_READ));
    QCOMPARE(result.status, -1);
    QCOMPARE(result.errorCode.m_str, QStringLiteral("-1"));
    // The text in the parentheses depends on why reading failed, so the check stops at the opening
    // one and resumes at the end of the message.
    QVERIFY2(result.message.m_str.startsWith("The internet-filing file " + path + " cannot be read ("),
             qPrintable(result.message.m_str));
    QVERIFY(result.message.m_str.endsWith("nothing was sent."));
    // The file is read before any contact with the service, so a failure at this point certainly
    // filed nothing.
    QCOMPARE(m_cra->rawRequests().size(), 0);
    // Unlike a missing answer, a local failure is written to the result file, as the message plus
    // a newline.
    QCOMPARE(readFile(cifResultPath()), result.message.m_str.toUtf8() + '\n');
    QVERIFY(readFile(cifLogPath()).contains(result.message.m_str.toUtf8()));
    // The folder occupies the path that corFile() writes to, so later tests could not create their
    // file if it stayed.
    if (kind == "folder")
        QDir(path).removeRecursively();
}

void TestCifClient::filingLogs_data()
{
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("electronic filer") << false << QByteArray("E1234") << QByteArray(kPassword);
    QTest::newRow("electronic filer, test mode") << true << QByteArray("E1234") << QByteArray(kPassword);
    QTest::newRow("web access code, test mode") << true << QByteArray(kWac) << QByteArray();
}

void TestCifClient::filingLogs()
{
    QFETCH(bool, testMode);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    GetTabWndApp()->config.MODEDEBUG = testMode;
    const QString path = corFile();
    const QByteArray url = QByteArray("https://") + m_cra->host().toUtf8() + CraServiceStandIn::kT2Path;

    // An error followed by a confirmation makes the two bodies differ, so a result file that was
    // appended to, or a log that was overwritten, is noticed.
    const QList<LoopbackResponse> answers = {CraServiceStandIn::filingError("E1", "first"),
                                             CraServiceStandIn::filingConfirmation("C2", "t2")};
    QByteArray previousLog;
    for (const LoopbackResponse &answer : answers) {
        m_cra->queueFilingAnswer(answer);
        CIFResultStruct result;
        CallCRAFileReturn(user.toStdString(), password.toStdString(), path.toStdString(), result);
        // The result file holds the last exchange only; the log grows.
        QCOMPARE(readFile(cifResultPath()), url + answer.body);
        const QByteArray log = readFile(cifLogPath());
        QVERIFY(log.startsWith(previousLog));
        // Cuts out what this call added. The check above ensures that the earlier text is still
        // there unchanged, so its length is the right place to cut.
        const QByteArray entry = log.mid(previousLog.size());
        QVERIFY2(entry.startsWith("\n\n"), entry.constData());
        QVERIFY(entry.contains("\ncor file = " + path.toUtf8() + "\n"));
        QVERIFY(entry.endsWith(answer.body + "\n"));
        // The envelope appears in the log in test mode and is left out otherwise.
        QCOMPARE(entry.contains("<wsse:Password"), testMode);
        if (testMode) {
            QVERIFY(entry.contains(">********</wsse:Password>"));
            // The user name is masked when there is no password, because it is then the access
            // code; a filer's E1234 stays readable.
            QVERIFY(entry.contains(password.isEmpty() ? "<wsse:Username>********</wsse:Username>"
                                                      : "<wsse:Username>E1234</wsse:Username>"));
        }
        previousLog = log;
    }
    // Both spellings are searched for across the whole home folder, not just in the two logs: the
    // escaped one as it stands in an envelope, and below it the raw one. For a web access code the
    // escaped start, "WAC&#38;", is searched for.
    if (!password.isEmpty())
        QCOMPARE(filesContaining(homeFolder(), "pa&#60;ss"), QStringList());
    QCOMPARE(filesContaining(homeFolder(), password.isEmpty() ? QByteArray("WAC&#38;") : QByteArray(kPassword)),
             QStringList());
}

void TestCifClient::preValidationRequest_data()
{
    QTest::addColumn<bool>("withTimes");
    QTest::newRow("with tax-year times") << true;
    QTest::newRow("without tax-year times") << false;
}

void TestCifClient::preValidationRequest()
{
    QFETCH(bool, withTimes);
    const auto values = preValidationValues(withTimes);
    // Pre-validation takes two steps: the request text is built first, credentials included, and
    // then sent by a second call.
    std::string request;
    QCOMPARE(MakePreValidateRequest(request, values), 0);
    CIFResultStruct result;
    QCOMPARE(CallCRAPreValidate(request, result), 0);
    QCOMPARE(result.status, 0);

    const QList<LoopbackRequest> raw = m_cra->rawRequests();
    QCOMPARE(raw.size(), 1);
    QCOMPARE(raw[0].header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
    QVERIFY(raw[0].hasHeader("SOAPAction"));
    QVERIFY(!raw[0].hasHeader("Authorization"));
    // There is no XML declaration in front. XML without one is read as UTF-8, which agrees with
    // the charset in the Content-Type header.
    QVERIFY(raw[0].body.startsWith("<soapenv:Envelope "));

    const CraServiceStandIn::T2Request r = m_cra->t2Requests().first();
    QVERIFY2(r.xml.wellFormed, qPrintable(r.xml.error));
    QCOMPARE(r.operation, QStringLiteral("preValidate"));
    QCOMPARE(r.username, QStringLiteral("E1234"));
    QCOMPARE(r.password, QString::fromUtf8(kPassword));
    // The list is compared as a whole, so the order counts as well as the names. With times there
    // are 13 elements, without them 11.
    QStringList expected = {"BusinessNumber", "TaxationYearStartDate", "TaxationYearStartTime",
                            "TaxationYearEndDate", "TaxationYearEndTime", "SoftwareID", "BusinessName",
                            "CorporationTypeCode", "BusinessAcquistionControlIndicator",
                            "BusinessDeemedTaxYearIndicator", "BusinessAmalgamationFirstYearIndicator",
                            "BusinessAmalgamationFinalYearIndicator", "BusinessReturnAmendmentIndicator"};
    if (!withTimes) {
        expected.removeAll("TaxationYearStartTime");
        expected.removeAll("TaxationYearEndTime");
    }
    QCOMPARE(r.xml.childNames("Envelope/Body/preValidate"), expected);
    QCOMPARE(r.field("BusinessNumber"), QStringLiteral("123456789RC0001"));
    QCOMPARE(r.field("BusinessName"), QStringLiteral("Smith & <Sons> \"Ltée\""));
    QCOMPARE(r.field("TaxationYearEndDate"), QStringLiteral("2025-12-31"));
    QCOMPARE(r.field("TaxationYearEndTime"), withTimes ? QStringLiteral("23:59") : QString());
    QCOMPARE(r.field("SoftwareID"), QStringLiteral("QV17"));
    QCOMPARE(r.field("CorporationTypeCode"), QStringLiteral("1"));
    // The line break and spaces after "false" are part of the element's text and are compared too.
    QCOMPARE(r.field("BusinessReturnAmendmentIndicator"), QStringLiteral("false\n        "));
}

void TestCifClient::preValidationAnswers_data()
{
    // Unlike filing, an answer that cannot be used returns -1 here, not 255. The confirmation
    // column holds the service's success flag as sent, so "TRUE" keeps its capitals although it is
    // accepted like "true".
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("errorCode");

    QTest::newRow("successful") << CraServiceStandIn::preValidation("true", "2026-02-02T09:00:00") << 0 << 0
                                << "true" << "" << "-1";
    QTest::newRow("successful in capitals") << CraServiceStandIn::preValidation("TRUE", "x") << 0 << 0 << "TRUE"
                                            << "" << "-1";
    // The flag is kept, but a refusal also needs an error text; without one the outcome is -1, not
    // 1.
    QTest::newRow("false without error") << CraServiceStandIn::preValidation("false", "x") << -1 << -1 << "false"
                                         << "cannot find <ErrorMessage>" << "-1";
    QTest::newRow("error") << CraServiceStandIn::preValidationError("PV03", "Dates do not match.") << 1 << 1
                           << "false" << "Dates do not match." << "PV03";
    QTest::newRow("error, texts without prefix")
        << CraServiceStandIn::preValidationError("PV04", "Wrong WAC.", false) << 1 << 1 << "false" << "Wrong WAC."
        << "PV04";
    QTest::newRow("fault with HTTP 400") << CraServiceStandIn::soapFault("soapenv:Client", "Bad request", 400) << -1
                                         << -1 << "" << "cannot find tgif:PreValidateResponse" << "-1";
    // HTTP 500 is treated like a failed connection and gives 190, while the fault with HTTP 400
    // above is still parsed. The status is 0 here, as after a success, so the return code is what
    // tells them apart.
    QTest::newRow("fault with HTTP 500") << CraServiceStandIn::soapFault("soapenv:Server", "Down") << 190 << 0 << ""
                                         << "" << "";
    QTest::newRow("not XML") << CraServiceStandIn::plainText(200, "maintenance") << -1 << -1 << ""
                             << "cannot find root node" << "-1";
}

void TestCifClient::preValidationAnswers()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(int, code);
    QFETCH(int, status);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, errorCode);

    m_cra->queuePreValidationAnswer(answer);
    std::string request;
    QCOMPARE(MakePreValidateRequest(request, preValidationValues(false)), 0);
    CIFResultStruct result;
    QCOMPARE(CallCRAPreValidate(request, result), code);
    QCOMPARE(result.status, status);
    QCOMPARE(result.confirmation.m_str, confirmation);
    QCOMPARE(result.message.m_str, message);
    QCOMPARE(result.errorCode.m_str, errorCode);
    QCOMPARE(QString::fromStdString(result.host), m_cra->host());
    // With 190 no answer is kept, so the result file has no content. The log entry checked below
    // is written in either case.
    if (code == 190)
        QCOMPARE(readFile(cifResultPath()), QByteArray());
    else
        QVERIFY(readFile(cifResultPath()).endsWith(answer.body));
    QVERIFY(readFile(cifLogPath()).contains(" - pre-validate\n\n"));
}

void TestCifClient::preValidationKeepsPasswordOffDisk()
{
    ShortTimeout shortWait(kNoAnswerWaitMs);
    std::string request;
    QCOMPARE(MakePreValidateRequest(request, preValidationValues(true)), 0);
    for (int round = 0; round < 3; ++round) {
        if (round == 1)
            m_cra->setSilent(true);
        if (round == 2)
            m_cra->stop();
        CIFResultStruct result;
        QCOMPARE(CallCRAPreValidate(request, result), round == 0 ? 0 : 190);
        QCOMPARE(filesContaining(homeFolder(), "pa&#60;ss"), QStringList());
        QCOMPARE(filesContaining(homeFolder(), kPassword), QStringList());
    }
    // The searches above look at content; this one looks at names, so a leftover request file
    // fails the test even if the password in it is masked.
    QDirIterator it(homeFolder(), QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY2(!it.next().endsWith("_preval.xml"), qPrintable(it.filePath()));
}

void TestCifClient::answersWithOtherPrefixes_data()
{
    // Element names are matched with their prefix as plain text, not by namespace. In the second
    // row t and tgif are both bound to urn:x, yet the confirmation under t is not found, so the
    // search ends at the missing error text.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("body under another prefix")
        << QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                      "<tgif:FileReturnResponse xmlns:tgif=\"urn:x\"><tgif:ReturnConfirmation>"
                      "<tgif:ConfirmationNumber>1</tgif:ConfirmationNumber></tgif:ReturnConfirmation>"
                      "</tgif:FileReturnResponse></soap:Body></soap:Envelope>")
        << 255 << "cannot find tgif:FileReturnResponse";
    QTest::newRow("confirmation under another prefix")
        << QByteArray("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                      "<tgif:FileReturnResponse xmlns:tgif=\"urn:x\" xmlns:t=\"urn:x\"><t:ReturnConfirmation>"
                      "<t:ConfirmationNumber>1</t:ConfirmationNumber></t:ReturnConfirmation>"
                      "</tgif:FileReturnResponse></soapenv:Body></soapenv:Envelope>")
        << 255 << "cannot find <ErrorMessage>";
}

void TestCifClient::answersWithOtherPrefixes()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    QFETCH(QString, message);
    CIFResultStruct result;
    // Calls the parser directly, with no exchange, as the rows concern nothing but the form of the
    // answer.
    QCOMPARE(ParseFileReturnResponse("tgif:FileReturnResponse", QString::fromUtf8(answer), result), code);
    QCOMPARE(result.status, -1);
    QCOMPARE(result.message.m_str, message);
}

int main(int argc, char **argv)
{
    // init() reads the config through GetTabWndApp(), so the application has to exist by the time
    // the slots run.
    return runFilingTest<TestCifClient>(argc, argv);
}

#include "tst_cifclient.moc"
