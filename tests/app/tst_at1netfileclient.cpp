#include "filing/at1netfileclient.h"

#include "albertastandin.h"
#include "filingtestapp.h"
#include "testcertificateauthority.h"

#include <QDir>
#include <QtTest>

using namespace filingtest;

namespace {

using Item = AlbertaNetFileStandIn::Item;

// A small AT1 return in plain ASCII. Its character reference &#38; must reach the server as these
// five characters, since the file travels as text and is not parsed on the way.
const QByteArray kAt1 = "<ReturnSubmission xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \n"
                        "xsi:noNamespaceSchemaLocation=\"AlbertaCorporateIncomeTaxReturn.xsd\">\n"
                        "<Return>\n<ProgramCode>01</ProgramCode>\n<Schedule Number=\"000\">\n"
                        "<Value LineItemID=\"000001001\">Acme &#38; Sons</Value>\n</Schedule>\n"
                        "</Return>\n</ReturnSubmission>\n";

} // namespace

// Lets a LoopbackResponse be a data column, so that answers_data() can hand whole HTTP answers to
// answers().
Q_DECLARE_METATYPE(LoopbackResponse)

class TestAT1NetfileClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void request_data();
    void request();
    void unreadableFile_data();
    void unreadableFile();
    void withoutAnswer_data();
    void withoutAnswer();
    void logs_data();
    void logs();

private:
    QString at1File(const QByteArray &content = kAt1);

    TestCertificateAuthority m_ca;
    AlbertaNetFileStandIn *m_alberta = nullptr;
};

void TestAT1NetfileClient::initTestCase()
{
    QString error;
    QVERIFY2(trustTestCa(m_ca, &error), qPrintable(error));
}

void TestAT1NetfileClient::init()
{
    m_alberta = new AlbertaNetFileStandIn;
    QVERIFY(m_alberta->start(m_ca));
    GetTabWndApp()->config.ABAT1WebServiceServer = m_alberta->host();
    GetTabWndApp()->config.MODEDEBUG = false;
    removeFilingLogs();
}

void TestAT1NetfileClient::cleanup()
{
    delete m_alberta;
    m_alberta = nullptr;
}

QString TestAT1NetfileClient::at1File(const QByteArray &content)
{
    // The name is fixed, so each call replaces the previous row's file.
    return writeFixture(GetTabWndApp()->config.RetPdfPath.m_str, "Acme_AT1NET.xml", content);
}

// Item 30001 carries the confirmation number, 30002 and 30003 are passed on as plain messages, and
// 30004 to 30006 get a label in front, so {"30004", "1234567890"} becomes "Alberta Corporation
// Account Number: 1234567890". A "message" of "*" means that the text is not compared.
void TestAT1NetfileClient::answers_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("confirmed")
        << AlbertaNetFileStandIn::items({{"30001", "AB77"}, {"30004", "1234567890"}, {"30005", "2025-12-31"},
                                         {"30006", "2026-03-01 10:00"}})
        << 0 << "AB77"
        << QStringList{"Alberta Corporation Account Number: 1234567890", "Taxation Year End: 2025-12-31",
                       "Receipt Date / Timestamp: 2026-03-01 10:00"}
        << "" << "";
    QTest::newRow("informational texts in reply order")
        << AlbertaNetFileStandIn::items({{"30003", "second kind"}, {"30001", "AB1"}, {"30002", "first kind"}}) << 0
        << "AB1" << QStringList{"second kind", "first kind"} << "" << "";
    QTest::newRow("unlisted 30 code ignored")
        << AlbertaNetFileStandIn::items({{"30099", "later use"}, {"30001", "AB2"}}) << 0 << "AB2" << QStringList()
        << "" << "";
    // The confirmation number read before the error is kept, but the code is still a rejection and
    // the 30004 item after the error yields no message. A caller must go by the code, not by
    // whether a confirmation is present.
    QTest::newRow("error after confirmation")
        << AlbertaNetFileStandIn::items({{"30001", "AB3"}, {"40017", "Schedule 1 is missing."}, {"30004", "1"}})
        << int(AT1_RESULT_REJECTED) << "AB3" << QStringList() << "40017" << "Schedule 1 is missing.";
    QTest::newRow("no confirmation")
        << AlbertaNetFileStandIn::items({{"30004", "1234567890"}, {"30006", "now"}}) << int(AT1_RESULT_NO_CONFIRMATION)
        << "" << QStringList{"Alberta Corporation Account Number: 1234567890", "Receipt Date / Timestamp: now"} << ""
        << "No confirmation number was received from Alberta, so the return is not recorded as filed. "
           "Check its status with Alberta before filing again.";
    // An empty 30001 item counts the same as none: without an actual number the return isn't
    // reported as confirmed.
    QTest::newRow("empty confirmation")
        << AlbertaNetFileStandIn::items({{"30001", ""}}) << int(AT1_RESULT_NO_CONFIRMATION) << "" << QStringList()
        << "" << "*";
    QTest::newRow("no return element") << AlbertaNetFileStandIn::items({}) << int(AT1_RESULT_NO_RETURN_ELEMENT) << ""
                                       << QStringList() << "" << "cannot find return";
    // The HTTP status does not lead to a code of its own. A fault sent with 400 and plain text
    // sent with 200 both end as an answer without a response element.
    QTest::newRow("fault with HTTP 400") << AlbertaNetFileStandIn::soapFault("Bad envelope", 400)
                                         << int(AT1_RESULT_NO_RESPONSE_ELEMENT) << "" << QStringList() << ""
                                         << "cannot find response element";
    QTest::newRow("not XML") << LoopbackResponse::text(200, "Service unavailable")
                             << int(AT1_RESULT_NO_RESPONSE_ELEMENT) << "" << QStringList() << ""
                             << "cannot find response element";
    // Cuts the body right after "AB123" of the number "AB123456". The client must not report that
    // piece as the confirmation, so the whole answer is treated as unusable.
    LoopbackResponse cut = AlbertaNetFileStandIn::items({{"30001", "AB123456"}});
    cut.body = cut.body.left(cut.body.indexOf("AB123") + 5);
    QTest::newRow("cut-off answer") << cut << int(AT1_RESULT_NO_RESPONSE_ELEMENT) << "" << QStringList() << ""
                                    << "cannot find response element";
}

void TestAT1NetfileClient::answers()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(int, code);
    QFETCH(QString, confirmation);
    QFETCH(QStringList, messages);
    QFETCH(QString, errorCode);
    QFETCH(QString, message);

    m_alberta->queueResponse(answer);
    AT1NetfileResult result;
    QCOMPARE(CallAT1NetFile(at1File().toUtf8().constData(), result), code);
    QCOMPARE(result.code, code);
    QCOMPARE(result.confirmation.m_str, confirmation);
    QStringList got;
    for (const CString &m : result.messages)
        got << m.m_str;
    QCOMPARE(got, messages);
    QCOMPARE(result.errorCode.m_str, errorCode);
    if (message != "*")
        QCOMPARE(result.message.m_str, message);
    QCOMPARE(result.host.m_str, m_alberta->host());
    // Exactly one request, whatever came back: a bad answer must not make the client submit the
    // same return again.
    QCOMPARE(m_alberta->requests().size(), 1);
}

void TestAT1NetfileClient::request_data()
{
    // "content" is the file's UTF-8 bytes and "received" the text the server should get out of the
    // Latin-1 envelope. In "Łódź" only ó exists in Latin-1, so it arrives as "?ód?".
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("received");
    QTest::newRow("plain") << kAt1 << QString::fromUtf8(kAt1);
    QTest::newRow("accents in Latin-1, others as '?'")
        << QByteArray("<ReturnSubmission><V>Société Łódź</V></ReturnSubmission>")
        << QStringLiteral("<ReturnSubmission><V>Société ?ód?</V></ReturnSubmission>");
    // The file's text arrives as it is and cannot close the CDATA section
    // to add markup of its own to the envelope.
    QTest::newRow("CDATA end in the file")
        << QByteArray("<ReturnSubmission>a]]></arg0><arg1>b</arg1><arg0><![CDATA[c</ReturnSubmission>")
        << QStringLiteral("<ReturnSubmission>a]]></arg0><arg1>b</arg1><arg0><![CDATA[c</ReturnSubmission>");
}

void TestAT1NetfileClient::request()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, received);

    AT1NetfileResult result;
    // The returned code is left alone here, since this test looks solely at what was sent.
    CallAT1NetFile(at1File(content).toUtf8().constData(), result);

    const QList<LoopbackRequest> raw = m_alberta->rawRequests();
    QCOMPARE(raw.size(), 1);
    QCOMPARE(raw[0].path(), QByteArray(AlbertaNetFileStandIn::kPath));
    QVERIFY(raw[0].hasHeader("SOAPAction"));
    QVERIFY(!raw[0].hasHeader("Authorization"));
    const AlbertaNetFileStandIn::Request r = m_alberta->requests().first();
    // This media type belongs to SOAP 1.2, as does the envelope namespace checked below; the two
    // have to change together.
    QCOMPARE(r.contentType, QByteArray("application/soap+xml; charset=iso-8859-1"));
    QVERIFY2(r.xml.wellFormed, qPrintable(r.xml.error));
    QCOMPARE(r.xml.elements.first().qualifiedName, QStringLiteral("soap:Envelope"));
    QCOMPARE(r.xml.elements.first().namespaceUri, QStringLiteral("http://www.w3.org/2003/05/soap-envelope"));
    QVERIFY(r.xml.has("Envelope/Header"));
    QCOMPARE(r.xml.childNames("Envelope/Body"), QStringList{"fileReturn"});
    QCOMPARE(r.xml.find("Envelope/Body/fileReturn")->namespaceUri, QString(AlbertaNetFileStandIn::kCitNamespace));
    QCOMPARE(r.xml.childNames("Envelope/Body/fileReturn"), QStringList{"arg0"});
    // The client puts two line breaks before the file's text and one after it. The text between
    // them must match exactly, including the file's own final line break.
    QCOMPARE(r.at1Xml, "\n\n" + received + "\n");
}

void TestAT1NetfileClient::unreadableFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << false;
    QTest::newRow("empty") << true;
}

void TestAT1NetfileClient::unreadableFile()
{
    QFETCH(bool, exists);
    // Writes an empty file in both rows; the "missing" row then deletes it, so the path is the
    // same either way.
    const QString path = at1File(QByteArray());
    if (!exists)
        QFile::remove(path);

    AT1NetfileResult result;
    QCOMPARE(CallAT1NetFile(path.toUtf8().constData(), result), int(AT1_RESULT_REQUEST_NOT_BUILT));
    QCOMPARE(result.message.m_str, QStringLiteral("AT1 request creation failed."));
    // Nothing may reach the server when the request can't be built.
    QCOMPARE(m_alberta->rawRequests().size(), 0);
    QVERIFY(readFile(cifLogPath()).endsWith("at1 = " + path.toUtf8() + "\nAT1 request creation failed.\n"));

    std::string request;
    // The builder has its own, narrower code for this; CallAT1NetFile turns it into
    // AT1_RESULT_REQUEST_NOT_BUILT for its callers.
    QCOMPARE(MakeAT1NetfileSoapRequest(path.toUtf8().constData(), request), int(AT1_RESULT_FILE_NOT_READ));
}

void TestAT1NetfileClient::withoutAnswer_data()
{
    addNoAnswerRows();
}

void TestAT1NetfileClient::withoutAnswer()
{
    QFETCH(QString, server);
    QFETCH(QString, reason);
    // Held in a local so that it stays in place until the call below has returned.
    ShortTimeout shortWait(kNoAnswerWaitMs);
    makeNoAnswer(*m_alberta, server,
                 [this] { m_alberta->queueResponse(AlbertaNetFileStandIn::soapFault("Internal error")); });

    const QString path = at1File();
    AT1NetfileResult result;
    // The code is the same as for an unusable answer, so the message has to tell the two apart: it
    // must say that the outcome is unknown and give the reason.
    QCOMPARE(CallAT1NetFile(path.toUtf8().constData(), result), int(AT1_RESULT_NO_RESPONSE_ELEMENT));
    QVERIFY(result.confirmation.IsEmpty());
    QVERIFY2(saysOutcomeUnknown(result.message.m_str, reason), qPrintable(result.message.m_str));
    QVERIFY(readFile(cifLogPath()).endsWith("at1 = " + path.toUtf8() + "\n"));
    const QByteArray stamp = readFile(cifResultPath());
    // The result file holds its time stamp line and nothing else; the address and answer that
    // logs() finds there are added only when an answer came.
    QVERIFY2(stamp.endsWith('\n') && stamp.count('\n') == 1, stamp.constData());
}

void TestAT1NetfileClient::logs_data()
{
    QTest::addColumn<bool>("testMode");
    QTest::newRow("production") << false;
    QTest::newRow("test mode") << true;
}

void TestAT1NetfileClient::logs()
{
    QFETCH(bool, testMode);
    GetTabWndApp()->config.MODEDEBUG = testMode;
    const QString path = at1File();
    const LoopbackResponse answer = AlbertaNetFileStandIn::items({{"30001", "AB9"}});
    m_alberta->queueResponse(answer);
    AT1NetfileResult result;
    QCOMPARE(CallAT1NetFile(path.toUtf8().constData(), result), 0);

    const QByteArray url = "https://" + m_alberta->host().toUtf8() + AlbertaNetFileStandIn::kPath;
    const QByteArray resultFile = readFile(cifResultPath());
    const int firstLine = resultFile.indexOf('\n');
    // The first line is a time stamp such as "Sun Mar 1 10:00:00 2026".
    QVERIFY(QDateTime::fromString(QString::fromUtf8(resultFile.left(firstLine)), "ddd MMM d HH:mm:ss yyyy").isValid());
    // The address and the answer follow each other with no separator, so the expected bytes are
    // simply joined.
    QCOMPARE(resultFile.mid(firstLine + 1), url + answer.body);

    const QByteArray log = readFile(cifLogPath());
    QVERIFY(log.startsWith("\n\n"));
    const QByteArray pathLine = "\nat1 = " + path.toUtf8() + "\n";
    QVERIFY(log.contains(pathLine));
    const QByteArray afterPath = log.mid(log.indexOf(pathLine) + pathLine.size());
    const QByteArray request = m_alberta->rawRequests().first().body;
    // In production the log holds just the answer after the path line. Test mode puts the full
    // request, and with it the content of the return, in front of the answer with a CR LF between
    // them.
    QCOMPARE(afterPath, testMode ? request + "\r\n" + answer.body : answer.body);
}

int main(int argc, char **argv)
{
    return runFilingTest<TestAT1NetfileClient>(argc, argv);
}

#include "tst_at1netfileclient.moc"
