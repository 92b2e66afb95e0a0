#include "filing/fileformclient.h"

#include "craservicestandin.h"
#include "filingtestapp.h"
#include "testcertificateauthority.h"

#include <QDir>
#include <QtTest>

using namespace filingtest;

namespace {

using Vars = std::map<std::string, CString>;
using FormAnswer = CraServiceStandIn::FormAnswer;

// Password and access code contain XML special characters, so a value inserted without escaping
// would break the envelope or come back changed. They also make the escaped form differ from the
// plain one, which the log test needs.
const char kPassword[] = "ef&<pw>'\"";
const char kWac[] = "WAC<&>99";
// A fragment and not a full document: the t1135 prefix is used but not declared, so the envelope
// around it has to supply the namespace. The street holds an ampersand already written as a
// character reference; escaping it again would show in the address check.
const QByteArray kT1135 = "<t1135:ForeignIncomeVerificationStatement>\n<t1135:TaxpayerAddress>\n"
                          "<t1135:AddressStreetText>1 Main &#38; King</t1135:AddressStreetText>\n"
                          "</t1135:TaxpayerAddress>\n<t1135:CertificationDetail>\n"
                          "</t1135:CertificationDetail></t1135:ForeignIncomeVerificationStatement>\n";

// The values of an electronic filer are the base of the other two sets, which add to or overwrite
// a copy.
Vars efilerVars()
{
    Vars v;
    v["BN"] = "123456789RC0001";
    v["efilerid"] = "E7777";
    v["password"] = kPassword;
    v["taxyear"] = "2025";
    v["softwareID"] = "QV17";
    return v;
}

// Takes the values by copy, so the caller's set is unchanged. The EFILER id and password stay in,
// which lets the tests prove that they are not sent along with the code.
Vars withWac(Vars v)
{
    v["WAC"] = kWac;
    v["AgrmtInd"] = "1";
    return v;
}

// The RZ number replaces the RC number under BN and is also given as ptnrshipID.
Vars partnership(Vars v)
{
    v["BN"] = "123456789RZ0001";
    v["ptnrshipID"] = "123456789RZ0001";
    v["softwareRev"] = "2026-10-30";
    return v;
}

} // namespace

// Qt Test keeps table cells in QVariant, which needs these declarations for types of our own in
// addColumn() and QFETCH.
Q_DECLARE_METATYPE(Vars)
Q_DECLARE_METATYPE(FormAnswer)
Q_DECLARE_METATYPE(LoopbackResponse)

class TestFileFormClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void envelopes_data();
    void envelopes();
    void answers_data();
    void answers();
    void rawAnswers_data();
    void rawAnswers();
    void formNotFound_data();
    void formNotFound();
    void withoutAnswer_data();
    void withoutAnswer();
    void logsKeepSecretsOut_data();
    void logsKeepSecretsOut();

private:
    QString formFile(const QByteArray &content = kT1135);
    int call(bool webAccessCode, const Vars &vars, FileFormResult &result);

    TestCertificateAuthority m_ca;
    // Owned here: created in init() and deleted in cleanup(), so queued answers and recorded
    // requests do not pass from one row to the next.
    CraServiceStandIn *m_cra = nullptr;
};

void TestFileFormClient::initTestCase()
{
    QString error;
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
}

void TestFileFormClient::init()
{
    m_cra = new CraServiceStandIn;
    QVERIFY(m_cra->start(m_ca));
    GetTabWndApp()->config.T2WebServiceServer = m_cra->host();
    // One test switches this on and does not switch it back, so it is put to its normal value
    // here.
    GetTabWndApp()->config.MODEDEBUG = false;
    // The checks on the log and result files look at their beginning or end, so text from an
    // earlier row has to be gone.
    removeFilingLogs();
}

void TestFileFormClient::cleanup()
{
    delete m_cra;
    m_cra = nullptr;
}

// The name is fixed, so a second call in the same row overwrites the file of the first.
QString TestFileFormClient::formFile(const QByteArray &content)
{
    return writeFixture(GetTabWndApp()->runFolder.m_str, "Acme_20262_T1135.xml", content);
}

int TestFileFormClient::call(bool webAccessCode, const Vars &vars, FileFormResult &result)
{
    // The temporary that holds the UTF-8 path lives until the end of this statement. The pointer
    // is valid during the call and must not be kept afterwards.
    return CallFileFormService(webAccessCode, FILEFORM_TYPE_T1135, vars, formFile().toUtf8().constData(), result);
}

// The children column lists element names in the order they must be sent, since the comparison is
// by position.
void TestFileFormClient::envelopes_data()
{
    QTest::addColumn<bool>("webAccessCode");
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("efNamespace");

    const QStringList efiler = {"TransmitterEfilerNumber", "PasswordID", "TaxYear", "SoftwareID", "TaxForm"};
    const QStringList netfile = {"BusinessNumber", "WACNumber", "AgreementIndicator", "TaxYear", "SoftwareID",
                                 "TaxForm"};
    const QStringList t5 = {"PartnershipNumber", "TaxProfessionalData", "TaxYear", "SoftwareID",
                            "SoftwareRevisionDate", "TaxForm"};
    // The namespace of the credentials depends on the kind of request: 2024 for the T2 envelope
    // and 2019 for the partnership one.
    const QString ef2024 = "http://www.cra-arc.gc.ca/xmlns/ef/2024/1-0-0";
    const QString ef2019 = "http://www.cra-arc.gc.ca/xmlns/ef/2019/1-0-0";
    QTest::newRow("electronic filer") << false << efilerVars() << "T2EfileReturnRequest" << efiler << ef2024;
    // No namespace is given because the test returns for this kind before it would look at it.
    QTest::newRow("web access code") << true << withWac(efilerVars()) << "T2NetfileReturnRequest" << netfile
                                     << QString();
    // The code typed earlier stays in the values when the user turns back to
    // the EFILER method; it is not sent.
    QTest::newRow("electronic filer chosen, code left over")
        << false << withWac(efilerVars()) << "T2EfileReturnRequest" << efiler << ef2024;
    QTest::newRow("partnership") << false << partnership(efilerVars()) << "T5ReturnRequest" << t5 << ef2019;
    // The partnership envelope wins over the access code: the same children are expected as in the
    // row above and the code is not sent.
    QTest::newRow("partnership, code given") << true << withWac(partnership(efilerVars())) << "T5ReturnRequest"
                                             << t5 << ef2019;
}

void TestFileFormClient::envelopes()
{
    QFETCH(bool, webAccessCode);
    QFETCH(Vars, vars);
    QFETCH(QString, kind);
    QFETCH(QStringList, children);
    QFETCH(QString, efNamespace);

    FileFormResult result;
    QCOMPARE(call(webAccessCode, vars, result), 0);
    QCOMPARE(result.resultCode.m_str, QStringLiteral("480"));

    const QList<LoopbackRequest> raw = m_cra->rawRequests();
    QCOMPARE(raw.size(), 1);
    QCOMPARE(raw[0].path(), QByteArray(CraServiceStandIn::kFormFilingPath));
    QVERIFY(raw[0].hasHeader("SOAPAction"));
    // The credentials travel inside the envelope and not as an HTTP header.
    QVERIFY(!raw[0].hasHeader("Authorization"));
    const CraServiceStandIn::FormFilingRequest r = m_cra->formFilingRequests().first();
    QCOMPARE(r.contentType, QByteArray("text/xml; charset=UTF-8"));
    QVERIFY2(r.xml.wellFormed, qPrintable(r.xml.error));
    QCOMPARE(r.xml.elements.first().qualifiedName, QStringLiteral("soapenv:Envelope"));
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.children(), children);
    QCOMPARE(r.xml.childNames("Envelope/Body/" + kind + "/TaxForm"),
             QStringList{"ForeignIncomeVerificationStatement"});
    const auto *statement = r.xml.find("Envelope/Body/" + kind + "/TaxForm/ForeignIncomeVerificationStatement");
    // The prefix is resolved to its namespace by the parser, so this fails when the envelope does
    // not declare t1135. The version at the end of the address is left open.
    QVERIFY(statement->namespaceUri.startsWith("http://www.cra-arc.gc.ca/xmlns/t1135/"));
    // The reference in the form file has been decoded exactly once. Had the client escaped it
    // again, the reference itself would appear as text.
    QCOMPARE(r.value("TaxForm/ForeignIncomeVerificationStatement/TaxpayerAddress/AddressStreetText"),
             QStringLiteral("1 Main & King"));
    QCOMPARE(r.value("TaxYear"), QStringLiteral("2025"));
    QCOMPARE(r.value("SoftwareID"), QStringLiteral("QV17"));

    // These checks search the raw body, where the code's angle bracket appears as a numeric
    // reference. They hold in both directions: the code is present in the access code request and
    // absent from the other kinds.
    const bool sendsCode = kind == "T2NetfileReturnRequest";
    QCOMPARE(r.body.contains("WAC&#60;"), sendsCode);
    QCOMPARE(r.body.contains("AgreementIndicator"), sendsCode);
    if (sendsCode) {
        QCOMPARE(r.value("WACNumber"), QString::fromUtf8(kWac));
        QCOMPARE(r.value("AgreementIndicator"), QStringLiteral("1"));
        QCOMPARE(r.value("BusinessNumber"), QStringLiteral("123456789RC0001"));
        QVERIFY(!r.body.contains("PasswordID"));
        return;
    }
    // In the partnership envelope id and password sit one level deeper, so the same checks need a
    // prefix for the path.
    const QString credentials = kind == "T5ReturnRequest" ? "TaxProfessionalData/" : "";
    QCOMPARE(r.value(credentials + "TransmitterEfilerNumber"), QStringLiteral("E7777"));
    QCOMPARE(r.value(credentials + "PasswordID"), QString::fromUtf8(kPassword));
    QCOMPARE(r.xml.find("Envelope/Body/" + kind + "/" + credentials + "PasswordID")->namespaceUri, efNamespace);
    if (kind == "T5ReturnRequest") {
        QCOMPARE(r.value("PartnershipNumber"), QStringLiteral("123456789RZ0001"));
        QCOMPARE(r.value("SoftwareRevisionDate"), QStringLiteral("2026-10-30"));
        QCOMPARE(result.businessNumber.m_str, QStringLiteral("123456789RZ0001"));
    }
}

// A message starting with *whole is a marker and not literal text: the expected message is then
// the complete answer, optionally followed by what stands after the plus sign.
void TestFileFormClient::answers_data()
{
    QTest::addColumn<Vars>("vars");
    QTest::addColumn<FormAnswer>("answer");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("transmission");
    QTest::addColumn<QString>("message");

    FormAnswer accepted;
    accepted.transmissionNumber = "TN123";
    accepted.corporationName = "Acme Ltd";
    accepted.businessNumber = "123456789RC0001";
    accepted.fileReturnResponse = CraServiceStandIn::t1Confirmation("Your T1135 was received.");
    QTest::newRow("accepted") << efilerVars() << accepted << "480" << "TN123" << "Your T1135 was received.";
    FormAnswer accepted481 = accepted;
    accepted481.resultCode = "481";
    QTest::newRow("accepted with 481") << efilerVars() << accepted481 << "481" << "TN123"
                                       << "Your T1135 was received.";
    QTest::newRow("accepted, web access code") << withWac(efilerVars()) << accepted << "480" << "TN123"
                                               << "Your T1135 was received.";
    FormAnswer acceptedT5 = accepted;
    // The answer leaves the number out, so the result has to take it from the request,
    // 123456789RZ0001 in this row.
    acceptedT5.businessNumber = QString(); // the partnership number of the request
    QTest::newRow("accepted, partnership") << partnership(efilerVars()) << acceptedT5 << "480" << "TN123"
                                           << "Your T1135 was received.";
    FormAnswer bare = accepted;
    bare.fileReturnResponse.clear();
    // Without a confirmation text in the answer the user is shown the whole answer.
    QTest::newRow("accepted without message") << efilerVars() << bare << "480" << "TN123" << "*whole";

    // Here the message is the error text alone, although the answer also carries the code E0042;
    // compare the 300 rows below, where the code is shown.
    FormAnswer processing184;
    processing184.resultCode = "184";
    processing184.fileReturnResponse =
        CraServiceStandIn::t1ProcessingError(QString(), "E0042", {"The form was filed before."});
    QTest::newRow("184") << efilerVars() << processing184 << "184" << "" << "The form was filed before.";

    // The typographic apostrophes arrive as plain ones, and each of the two messages is closed by
    // a line break of its own.
    FormAnswer rejected;
    rejected.resultCode = "200";
    rejected.fileReturnResponse = CraServiceStandIn::t1Rejection(
        {QStringLiteral("The filer\u2019s number isn\u2019t valid."), QStringLiteral("Check it.")});
    QTest::newRow("rejection") << efilerVars() << rejected << "200" << ""
                               << "The filer's number isn't valid.\r\nCheck it.\r\n";

    // The parts are joined in order: the general text, an empty line, the code in brackets, a
    // heading, then the messages. Unlike in the rejection, no line break follows the last one.
    FormAnswer processing;
    processing.resultCode = "300";
    processing.fileReturnResponse =
        CraServiceStandIn::t1ProcessingError("Processing stopped.", "E12", {"Line 1 is wrong.", "Line 2 too."});
    QTest::newRow("processing error")
        << efilerVars() << processing << "300" << ""
        << "Processing stopped.\r\n\r\nError code: (E12)\r\nError Message:\r\nLine 1 is wrong.\r\nLine 2 too.";
    // With neither a general text nor messages, the code line is added after the whole answer.
    FormAnswer codeOnly;
    codeOnly.resultCode = "300";
    codeOnly.fileReturnResponse = CraServiceStandIn::t1ProcessingError(QString(), "E13", {});
    QTest::newRow("processing error, code only") << efilerVars() << codeOnly << "300" << ""
                                                 << "*whole+Error code: (E13)\r\n";

    FormAnswer system;
    system.resultCode = "999";
    // Both kinds of error are in one answer; the system error is the one reported and the
    // processing error is left out.
    system.fileReturnResponse = CraServiceStandIn::t1SystemError({"Try later."}) + processing.fileReturnResponse;
    QTest::newRow("system error") << efilerVars() << system << "999" << "" << "Try later.\r\n";
}

void TestFileFormClient::answers()
{
    QFETCH(Vars, vars);
    QFETCH(FormAnswer, answer);
    QFETCH(QString, resultCode);
    QFETCH(QString, transmission);
    QFETCH(QString, message);

    m_cra->queueFormAnswer(answer);
    FileFormResult result;
    // The row has no column for the filing method; the presence of a WAC value decides it.
    QCOMPARE(call(vars.count("WAC") > 0, vars, result), 0);
    QCOMPARE(result.resultCode.m_str, resultCode);
    QCOMPARE(result.transmissionNumber.m_str, transmission);
    QCOMPARE(result.host.m_str, m_cra->host());
    // The first line of the result file is not part of the answer. Cutting after the first line
    // feed leaves the answer as the client wrote it, which is what the *whole rows compare with.
    const QString whole = QString::fromUtf8(readFile(cifResultPath()).mid(readFile(cifResultPath()).indexOf('\n') + 1));
    if (message == "*whole")
        QCOMPARE(result.message.m_str, whole);
    else if (message.startsWith("*whole+"))
        QCOMPARE(result.message.m_str, whole + message.mid(7));
    else
        QCOMPARE(result.message.m_str, message);
    // The rows that expect a transmission number are the accepted ones, and just these carry the
    // details of the corporation. The number must equal the BN of the request, also where the
    // answer did not name one.
    if (!transmission.isEmpty()) {
        QCOMPARE(result.corporationName.m_str, QStringLiteral("Acme Ltd"));
        QCOMPARE(result.taxYear.m_str, QStringLiteral("2025"));
        QCOMPARE(result.businessNumber.m_str, vars.at("BN").m_str);
    }
}

// Answers below the level of a filing result. A fault is a readable answer and gives 0 with an
// empty result code, so a caller cannot take 0 for acceptance. Unreadable text gives 1, and
// well-formed XML with neither a response nor a fault gives -2.
void TestFileFormClient::rawAnswers_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("fault") << CraServiceStandIn::soapFault("soapenv:Client", "Invalid EFILER number", 400) << 0 << ""
                           << "Invalid EFILER number";
    QTest::newRow("fault without text") << CraServiceStandIn::soapFault("soapenv:Client", QString(), 400) << 0 << ""
                                        << "XML fault error";
    QTest::newRow("not XML") << CraServiceStandIn::plainText(200, "Service Unavailable") << 1 << "-1"
                             << "response parse error";
    LoopbackResponse cut = CraServiceStandIn::soapFault("soapenv:Client", "cut", 400);
    // Dropping the last 20 bytes removes closing tags, so the fault text is still there but the
    // document is no longer well formed. The text must not be used.
    cut.body.chop(20);
    QTest::newRow("cut-off answer") << cut << 1 << "-1" << "response parse error";
    QTest::newRow("neither response nor fault")
        << LoopbackResponse::text(200, "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                       "<soapenv:Body><other/></soapenv:Body></soapenv:Envelope>")
        << -2 << "-1" << "Efile error, nor fault error";
}

void TestFileFormClient::rawAnswers()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(int, rc);
    QFETCH(QString, resultCode);
    QFETCH(QString, message);

    m_cra->queueFormResponse(answer);
    FileFormResult result;
    QCOMPARE(call(false, efilerVars(), result), rc);
    QCOMPARE(result.resultCode.m_str, resultCode);
    QCOMPARE(result.message.m_str, message);
    // No row here may leave a transmission number, which would look like a completed filing.
    QVERIFY(result.transmissionNumber.IsEmpty());
}

// Cases in which no request can be built. Empty content stands for a file that does not exist,
// since the test then deletes it.
void TestFileFormClient::formNotFound_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("webAccessCode");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("no opening") << QByteArray("<t1135:Other></t1135:ForeignIncomeVerificationStatement>") << false;
    // Both tags are present but in the wrong order, so finding each of them is not enough to cut
    // out the form.
    QTest::newRow("closing first")
        << QByteArray("</t1135:ForeignIncomeVerificationStatement><t1135:ForeignIncomeVerificationStatement>") << false;
    // The form is good; the values lack the code that the chosen method needs.
    QTest::newRow("web access code chosen, none given") << kT1135 << true;
}

void TestFileFormClient::formNotFound()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, webAccessCode);
    const QString path = formFile(content);
    if (content.isEmpty())
        QFile::remove(path);

    FileFormResult result;
    // Calls the client directly because call() would write the valid form over the file prepared
    // by this row.
    QCOMPARE(CallFileFormService(webAccessCode, FILEFORM_TYPE_T1135, efilerVars(), path.toUtf8().constData(), result),
             int(FILEFORM_RESULT_REQUEST_NOT_BUILT));
    QCOMPARE(result.message.m_str, QStringLiteral("T1135 online request failed."));
    // The failure is found before anything is sent, so unlike a lost answer it leaves no doubt
    // about the outcome.
    QCOMPARE(m_cra->rawRequests().size(), 0);
    QVERIFY(readFile(cifLogPath()).endsWith("\nT1135 online request failed.\n"));
}

void TestFileFormClient::withoutAnswer_data()
{
    addNoAnswerRows();
}

// The client sent or tried to send the form but got no usable answer. The message therefore has to
// say that the outcome is unknown and give the reason, so that the user does not take it for a
// refusal.
void TestFileFormClient::withoutAnswer()
{
    QFETCH(QString, server);
    QFETCH(QString, reason);
    // Shortens the wait while this object lives, so a row in which the server stays silent does
    // not hold up the run.
    ShortTimeout shortWait(kNoAnswerWaitMs);
    makeNoAnswer(*m_cra, server,
                 [this] { m_cra->queueFormResponse(CraServiceStandIn::soapFault("soapenv:Server", "Down")); });

    FileFormResult result;
    QCOMPARE(call(false, efilerVars(), result), int(FILEFORM_RESULT_NO_REPLY));
    QVERIFY(result.transmissionNumber.IsEmpty());
    QVERIFY2(saysOutcomeUnknown(result.message.m_str, reason), qPrintable(result.message.m_str));
    QVERIFY(readFile(cifResultPath()).endsWith("\nFilinge failed, error=-10.\n"));
    QVERIFY(readFile(cifLogPath()).endsWith("\n\n\n"));
}

void TestFileFormClient::logsKeepSecretsOut_data()
{
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<bool>("webAccessCode");
    QTest::newRow("electronic filer") << false << false;
    QTest::newRow("electronic filer, test mode") << true << false;
    QTest::newRow("web access code, test mode") << true << true;
    QTest::newRow("partnership, test mode") << true << false;
}

void TestFileFormClient::logsKeepSecretsOut()
{
    QFETCH(bool, testMode);
    QFETCH(bool, webAccessCode);
    // Set after init(), which turns it off, and before the call that reads it.
    GetTabWndApp()->config.MODEDEBUG = testMode;
    Vars vars = webAccessCode ? withWac(efilerVars()) : efilerVars();
    // The table has no column for this; the row's name selects the partnership values, so renaming
    // the row changes what it tests.
    if (QByteArray(QTest::currentDataTag()).startsWith("partnership"))
        vars = partnership(vars);

    FileFormResult result;
    QCOMPARE(call(webAccessCode, vars, result), 0);
    const QByteArray resultFile = readFile(cifResultPath());
    // The reply starts at the XML declaration; what precedes it in the result file depends on the
    // mode.
    const QByteArray reply = resultFile.mid(resultFile.indexOf("<?xml"));
    QVERIFY(readFile(cifLogPath()).endsWith(reply + "\n\n"));
    if (testMode) {
        const QByteArray sent = m_cra->rawRequests().first().body;
        // Builds the expected record of the request: the sent body with the escaped password and
        // access code cut out and the rest untouched.
        QByteArray shown = sent;
        shown.replace(QByteArray("ef&#38;&#60;pw&#62;&#39;&#34;"), QByteArray());
        shown.replace(QByteArray("WAC&#60;&#38;&#62;99"), QByteArray());
        // Guards the next check: if the escaping changed, nothing would be cut out and the
        // comparison would no longer be about secrets.
        QVERIFY(shown != sent);
        QVERIFY(resultFile.startsWith(shown));
    }
    // Looks for each secret both as typed and as escaped in the envelope, in the files below the
    // home folder and not just in the two logs. The escaped forms are shortened to their first
    // characters, so a partly written value is found too.
    for (const QByteArray &secret : {QByteArray(kPassword), QByteArray("ef&#38;&#60;pw"), QByteArray(kWac),
                                     QByteArray("WAC&#60;&#38;")})
        QCOMPARE(filesContaining(homeFolder(), secret), QStringList());
}

int main(int argc, char **argv)
{
    return runFilingTest<TestFileFormClient>(argc, argv);
}

#include "tst_fileformclient.moc"
