#include "autofill/tdddatachoices.h"
#include "autofill/tddendpoints.h"
#include "autofill/tddwebservice.h"
#include "shell/tabwndapp.h"

#include "apphome.h"
#include "recordingsink.h"
#include "simulatedbrowser.h"
#include "tddtestenv.h"

#include <QCryptographicHash>
#include <QThread>
#include <QMessageAuthenticationCode>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Texts of a request by local element name (first occurrence).
QMap<QString, QString> xmlTexts(const QByteArray &xml, QString *error = nullptr)
{
    // Holds two kinds of keys: the bare name leads to the element's text, and the name with a
    // less-than sign in front merely records that the element occurred. The second kind finds
    // elements that contain nothing but other elements, such as AvailableReturns.
    QMap<QString, QString> texts;
    QXmlStreamReader reader(xml);
    QString current;
    // The reader also counts as being at its end after an error, so malformed XML ends the loop
    // and the texts read so far are returned.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The name without its prefix, so the lookup does not depend on the prefixes a
            // template uses.
            current = reader.name().toString();
            texts.insert(QStringLiteral("<") + current, QString());
        } else if (reader.isCharacters() && !reader.isWhitespace() && !texts.contains(current)) {
            // The first text of a name is kept and later ones are ignored. Text is credited to the
            // element started last, which is enough for requests that do not mix text with child
            // elements.
            texts.insert(current, reader.text().toString());
        }
    }
    // Set to an empty text on success, so the caller can test it without clearing it first.
    if (error)
        *error = reader.hasError() ? reader.errorString() : QString();
    return texts;
}

QByteArray lastRequestBody(TddServiceStandIn &cra)
{
    // Empty when nothing has been sent yet. Otherwise this is the newest request, so it must be
    // called before the test causes another one.
    const QList<LoopbackRequest> &requests = cra.http().requests();
    return requests.isEmpty() ? QByteArray() : requests.last().body;
}

QByteArray soapReply(const QByteArray &bodyPrefix, const QByteArray &content)
{
    // The first argument is the whole element name of the body, prefix included, so a test can
    // send a body under a prefix other than the envelope's.
    return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><" + bodyPrefix + ">"
           + content + "</" + bodyPrefix + "></soapenv:Envelope>";
}

} // namespace

class TestTddWebService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void hmacSha256_data();
    void hmacSha256();
    void passwordDigest();
    void usernameTokenPerRequest();
    void serviceValuesEscaped();
    void corporationDataBody_data();
    void corporationDataBody();

    void parseTokenResponse_data();
    void parseTokenResponse();
    void stageStep_data();
    void stageStep();
    void stageNeedsSink();
    void stageBusinessNumberEscaped();
    void accessToken_data();
    void accessToken();
    void dataChoicesCapped();
    void dataChoicesRefused();

    void authorizeAddressAcceptedBySignIn();
    void browserOpenedOnGuiThread_data();
    void browserOpenedOnGuiThread();
    void userNameByMode_data();
    void userNameByMode();
    void callbackToken_data();
    void callbackToken();

    void emptyKeySendsNothing();
    void logsMaskSecrets();
    void maskSecrets_data();
    void maskSecrets();
    void endpointOverrideOnlyInTestMode();

private:
    // The stand-in's tokens up to a data access token held by the service.
    void signInAndGetAccess(TddWebService &service);

    TddTestEnvironment m_env;
    // The stage request takes the business number from its sink, and this is the number the shared
    // sink gives.
    RecordingSink m_sink{QStringLiteral("123456789RC0001")};
};

void TestTddWebService::initTestCase()
{
    QString error;
    QVERIFY2(m_env.setUp(&error), qPrintable(error));
}

void TestTddWebService::init()
{
    m_env.cra.returnCodes.clear();
    m_env.cra.returns.clear();
    m_env.cra.noas.clear();
    m_sink.clear();
    CT2AppConfig &config = GetTabWndApp()->config;
    config.MODEDEBUG = true;
    // One test empties the key, and without it no request is sent.
    config.TDDServiceKey = m_env.cra.serviceKey;
    config.T2SoftwareCode = "QV17";
    config.AFRLog = false;
}

void TestTddWebService::hmacSha256_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("mac");

    // RFC 4231, test cases 1 to 4, 6 and 7.
    QTest::newRow("case 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                            << QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    QTest::newRow("case 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                            << QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    QTest::newRow("case 3") << QByteArray(20, '\xaa') << QByteArray(50, '\xdd')
                            << QByteArray("773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
    QTest::newRow("case 4") << QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10111213141516171819")
                            << QByteArray(50, '\xcd')
                            << QByteArray("82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
    // A SHA-256 block is 64 bytes. A key longer than that is hashed first, and the 131 bytes here
    // take that path.
    QTest::newRow("case 6, key longer than a block")
        << QByteArray(131, '\xaa') << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
        << QByteArray("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    QTest::newRow("case 7, key and data longer than a block")
        << QByteArray(131, '\xaa')
        << QByteArray("This is a test using a larger than block-size key and a larger than block-size data. The key "
                      "needs to be hashed before being used by the HMAC algorithm.")
        << QByteArray("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
    // The limit itself: 64 bytes are used as they are, without hashing. The published cases do not
    // cover this length, so Qt's own HMAC gives the expected value.
    QTest::newRow("key of exactly one block")
        << QByteArray(64, 'k') << QByteArray("message")
        << QMessageAuthenticationCode::hash("message", QByteArray(64, 'k'), QCryptographicHash::Sha256).toHex();
    // With lengths of zero the function must not read from either pointer, yet still give a full
    // result.
    QTest::newRow("empty key and message")
        << QByteArray() << QByteArray()
        << QMessageAuthenticationCode::hash(QByteArray(), QByteArray(), QCryptographicHash::Sha256).toHex();
}

void TestTddWebService::hmacSha256()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, mac);
    unsigned char out[32];
    // The lengths are passed along because keys and data are raw bytes with no end mark. The
    // result is 32 raw bytes and is turned into hex for the comparison.
    HmacSha256(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
               reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()), out);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 32).toHex(), mac);
}

void TestTddWebService::passwordDigest()
{
    // Begins with a zero byte on purpose: handled as a C string the nonce would be empty and the
    // digest wrong.
    const QByteArray nonce = QByteArray::fromHex("00ff10203040506070808090a0b0c0d0");
    const CString created("2026-03-01T12:34:56Z");
    const CString key("0123456789abcdef0123456789ABCDEF");
    const QString digest = makePasswordDigest(key, created, nonce);
    // The digest is the SHA-1 of nonce, creation time and key joined in this order, written as
    // base64. Another order gives another digest.
    const QByteArray expected =
        QCryptographicHash::hash(nonce + QByteArray("2026-03-01T12:34:56Z") + QByteArray("0123456789abcdef0123456789ABCDEF"),
                                 QCryptographicHash::Sha1)
            .toBase64();
    QCOMPARE(digest.toLatin1(), expected);
    // SHA-1 gives 20 bytes, which take 28 characters in base64.
    QCOMPARE(digest.size(), 28);
}

void TestTddWebService::usernameTokenPerRequest()
{
    // Building requests needs no database, and the tests here store no downloaded data.
    TddWebService service(nullptr);
    std::string first;
    std::string second;
    // The same template and token twice, so that whatever differs between the two requests was
    // made anew for each.
    QCOMPARE(service.buildRequest(":/tdd/tdd/tdd004.xmt", TemplateValues(), "CB12345", first), 0);
    QCOMPARE(service.buildRequest(":/tdd/tdd/tdd004.xmt", TemplateValues(), "CB12345", second), 0);

    QString error;
    const auto a = xmlTexts(QByteArray::fromStdString(first), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto b = xmlTexts(QByteArray::fromStdString(second));
    QCOMPARE(a.value("Username"), QStringLiteral("QV17"));
    QCOMPARE(a.value("TokenIdentifier"), QStringLiteral("CB12345"));
    QVERIFY(a.contains("<GetTDDAccessToken"));
    // The final Z marks the time as UTC.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$").match(a.value("Created")).hasMatch());

    const QByteArray nonceA = QByteArray::fromBase64(a.value("Nonce").toLatin1());
    const QByteArray nonceB = QByteArray::fromBase64(b.value("Nonce").toLatin1());
    // 16 random bytes take 24 characters in base64, padding included.
    QCOMPARE(a.value("Nonce").size(), 24);
    QCOMPARE(nonceA.size(), 16);
    QVERIFY2(nonceA != nonceB, "the nonce must be new for every request");

    // The digest covers the raw nonce, the Created text and the key.
    const QByteArray expected = QCryptographicHash::hash(nonceA + a.value("Created").toUtf8() + m_env.cra.serviceKey.toUtf8(),
                                                         QCryptographicHash::Sha1)
                                    .toBase64();
    QCOMPARE(a.value("Password").toLatin1(), expected);
    // Both requests can fall into the same second and then share the Created text, so it is the
    // nonce that has to make the digests differ.
    QVERIFY(a.value("Password") != b.value("Password"));
}

void TestTddWebService::serviceValuesEscaped()
{
    TddWebService service(nullptr);
    std::string request;
    // The token holds characters with a meaning in XML. If they were put in unescaped, the request
    // would no longer parse or would give back another text.
    QCOMPARE(service.buildRequest(":/tdd/tdd/tdd005.xmt", TemplateValues(), "a<b&c\">", request), 0);
    QString error;
    const auto texts = xmlTexts(QByteArray::fromStdString(request), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(texts.value("TokenIdentifier"), QStringLiteral("a<b&c\">"));
}

void TestTddWebService::corporationDataBody_data()
{
    // The first two columns select the optional blocks. The third drives the three indicators
    // together, which are sent in any case, as true or false.
    QTest::addColumn<bool>("getReturn");
    QTest::addColumn<bool>("getNoa");
    QTest::addColumn<bool>("indicators");

    QTest::newRow("nothing chosen") << false << false << false;
    QTest::newRow("return only") << true << false << true;
    QTest::newRow("NOA only") << false << true << false;
    QTest::newRow("everything") << true << true << true;
}

void TestTddWebService::corporationDataBody()
{
    QFETCH(bool, getReturn);
    QFETCH(bool, getNoa);
    QFETCH(bool, indicators);

    TDDDataChoices choices;
    choices.returnCount = 2;
    // The second entry is filled and the first left empty, so the values below can reach the
    // request only if the index 1 passed to the call is used.
    choices.availableReturns[1] = {CString("2024-12-31"), CString("2359"), CString("A"), CString("2025-06-01")};
    choices.noaCount = 1;
    choices.availableNOAs[0] = {CString("2023-12-31"), CString("ARC-77")};
    // GetCorporationData is given indexes, not entries, and looks them up in the choices stored
    // here. Storing has to come first.
    TDDDataChoices::store(choices);

    TddWebService service(nullptr);
    service.setRelease("202205", 1);
    service.setProgressSink(&m_sink);
    // The stand-in knows no such token and answers with a fault; the request is what counts.
    QCOMPARE(service.GetCorporationData(getReturn, 1, indicators, indicators, indicators, getNoa, 0), 190);
    // The step reports 75 when it starts and 1000 because it failed.
    QCOMPARE(m_sink.codes(), (QList<int>{75, 1000}));

    const QByteArray body = lastRequestBody(m_env.cra);
    QString error;
    const auto texts = xmlTexts(body, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString flag = indicators ? QStringLiteral("true") : QStringLiteral("false");
    QCOMPARE(texts.value("T2ReturnBalanceIndicator"), flag);
    QCOMPARE(texts.value("CorporationAccountBalanceIndicator"), flag);
    QCOMPARE(texts.value("CorporationBNDataIndicator"), flag);
    // A part that was not chosen is left out altogether, not sent as an empty element.
    QCOMPARE(texts.contains("<AvailableReturns"), getReturn);
    QCOMPARE(texts.contains("<AvailableNOAs"), getNoa);
    // Checked on the raw body to show that these elements are sent without a prefix and with the
    // values of the chosen entry.
    QCOMPARE(body.contains("<ReturnStatusDate>2025-06-01</ReturnStatusDate>"), getReturn);
    QCOMPARE(body.contains("<TaxYearEndHourMinute>2359</TaxYearEndHourMinute>"), getReturn);
    QCOMPARE(body.contains("<ArchiveID>ARC-77</ArchiveID>"), getNoa);
}

void TestTddWebService::parseTokenResponse_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("token");

    const QByteArray stage = "<ns2:StageTDDT2Response xmlns:ns2=\"urn:x\"><ns2:ReturnCode>0</ns2:ReturnCode>"
                             "<ns2:TokenIdentifier>TK1</ns2:TokenIdentifier></ns2:StageTDDT2Response>";
    QTest::newRow("soapenv body") << soapReply("soapenv:Body", stage) << 0 << "0" << "TK1";
    // The response elements may have any prefix or none, but the body must be named with soapenv.
    // A body that is not found and a missing response element both give 10.
    QTest::newRow("body of another prefix") << soapReply("S:Body", stage) << 10 << "" << "";
    QTest::newRow("no response element")
        << soapReply("soapenv:Body", "<soapenv:Fault><faultcode>x</faultcode></soapenv:Fault>") << 10 << "" << "";
    // A reply that does not parse gives 1, and an empty one counts as that too.
    QTest::newRow("not well-formed") << QByteArray("<soapenv:Envelope><soapenv:Body>") << 1 << "" << "";
    QTest::newRow("empty reply") << QByteArray() << 1 << "" << "";
    // A missing return code is no parse error. The code stays empty, the token is read, and it is
    // up to the calling step to refuse it.
    QTest::newRow("no return code")
        << soapReply("soapenv:Body", "<StageTDDT2Response><TokenIdentifier>TK2</TokenIdentifier></StageTDDT2Response>")
        << 0 << "" << "TK2";
}

void TestTddWebService::parseTokenResponse()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, code);
    QFETCH(QString, token);
    TddTokenResponse response;
    QCOMPARE(TddWebService::parseTokenResponse(reply.toStdString(), "StageTDDT2Response", "TokenIdentifier", response),
             result);
    QCOMPARE(response.returnCode.qstr(), code);
    QCOMPARE(QString::fromStdString(response.token), token);
}

// The codes are what the sink receives in order: 15 ends an accepted step, 1000 a refused one.
void TestTddWebService::stageStep_data()
{
    QTest::addColumn<QString>("returnCode");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("accepted") << "0" << 0 << QList<int>{5, 10, 15};
    // The return code is compared as text, so 00 is not the accepted 0 even though both are zero
    // as numbers.
    QTest::newRow("code written 00") << "00" << 100 << QList<int>{5, 10, 1000};
    // Parsing alone lets a missing code pass; the stage step treats it as a refusal.
    QTest::newRow("no return code") << "<none>" << 100 << QList<int>{5, 10, 1000};
}

void TestTddWebService::stageStep()
{
    QFETCH(QString, returnCode);
    QFETCH(int, result);
    QFETCH(QList<int>, codes);
    m_env.cra.returnCodes.insert(QStringLiteral("StageTDDT2"), returnCode);

    TddWebService service(nullptr);
    service.setRelease("202205", 1);
    service.setProgressSink(&m_sink);
    QCOMPARE(service.StageRequest(), result);
    QCOMPARE(m_sink.codes(), codes);
    // The number arrives in every case, as the refusal lies in the reply and not in the request.
    QCOMPARE(m_env.cra.stagedBusinessNumber, QStringLiteral("123456789RC0001"));
    QVERIFY(m_env.cra.securityErrors.isEmpty());
    // The token is taken over on acceptance only. After a refusal the service holds none, even if
    // the reply contained one.
    QCOMPARE(QString::fromStdString(service.token()), result == 0 ? m_env.cra.stageToken : QString());
}

void TestTddWebService::stageNeedsSink()
{
    TddWebService service(nullptr);
    const int before = m_env.cra.http().requests().size();
    // Without a sink there is no business number to send, so the step ends before any request.
    QCOMPARE(service.StageRequest(), -5);
    QCOMPARE(m_env.cra.http().requests().size(), before);
}

void TestTddWebService::stageBusinessNumberEscaped()
{
    // What the user typed is sent as text, in the encoding the request declares.
    RecordingSink typed(QStringLiteral("12<3&é</BusinessNumber>"));
    TddWebService service(nullptr);
    service.setRelease("202205", 1);
    // The service works with a pointer to the sink. The sink is declared first and so is destroyed
    // last.
    service.setProgressSink(&typed);
    QCOMPARE(service.StageRequest(), 0);
    QCOMPARE(m_env.cra.stagedBusinessNumber, QStringLiteral("12<3&é</BusinessNumber>"));
    // On the wire the markup characters are numeric references, while the accented letter stays as
    // it is, in UTF-8.
    QVERIFY(lastRequestBody(m_env.cra).contains(QStringLiteral("12&#60;3&#38;é&#60;/BusinessNumber&#62;").toUtf8()));
}

// Stages, signs in and hands over the callback token, leaving the service ready for
// GetTDDAccessToken, which the tests call themselves. A failed check here returns from this helper
// alone; the calling test carries on.
void TestTddWebService::signInAndGetAccess(TddWebService &service)
{
    service.setRelease("202205", 1);
    service.setProgressSink(&m_sink);
    QCOMPARE(service.StageRequest(), 0);
    QString why;
    const QByteArray callback = m_env.cra.signIn(QUrl::fromEncoded(service.authorizeUrl()), &why);
    QVERIFY2(!callback.isEmpty(), qPrintable(why));
    // The return value is true for a token that cannot be used.
    QVERIFY(!service.setCallbackToken(callback.constData()));
}

// This step succeeds with 1, unlike staging, which succeeds with 0. The code is read as a number:
// 1.0 counts as 1, while 1a is no number and gives 0. Any other number is passed on as the result.
void TestTddWebService::accessToken_data()
{
    QTest::addColumn<QString>("returnCode");
    QTest::addColumn<int>("result");

    QTest::newRow("1") << "1" << 1;
    QTest::newRow("written 1.0") << "1.0" << 1;
    QTest::newRow("written 1a") << "1a" << 0;
    QTest::newRow("refused") << "7" << 7;
}

void TestTddWebService::accessToken()
{
    QFETCH(QString, returnCode);
    QFETCH(int, result);
    TddWebService service(nullptr);
    signInAndGetAccess(service);
    // Kept in order to show that a refused request leaves the service with the token it had.
    const std::string stageToken = service.token();
    m_env.cra.returnCodes.insert(QStringLiteral("GetTDDAccessToken"), returnCode);
    // Removes the codes of the stage step, so the comparison sees just 50 and 55.
    m_sink.clear();

    QCOMPARE(service.GetTDDAccessToken(), result);
    QCOMPARE(m_sink.codes(), (QList<int>{50, 55}));
    QCOMPARE(service.token(), result == 1 ? m_env.cra.accessToken.toStdString() : stageToken);
}

void TestTddWebService::dataChoicesCapped()
{
    // Twelve returns with year ends from 2010 to 2021, two more than the choices can hold.
    for (int i = 0; i < 12; ++i)
        m_env.cra.returns.append({QStringLiteral("20%1-12-31").arg(10 + i), "2359", "A", "2025-01-01"});
    m_env.cra.noas.append(TddServiceStandIn::AvailableNoa{"2023-12-31", "ARC-1"});
    TddWebService service(nullptr);
    signInAndGetAccess(service);
    m_sink.clear();

    // One call that fetches the access token and then the choices, so the codes 50 and 55 come
    // first.
    QCOMPARE(service.getAccessAndChoices(), 20);
    QCOMPARE(m_sink.codes(), (QList<int>{50, 55, 60, 65, 70}));
    const TDDDataChoices choices = TDDDataChoices::current();
    QCOMPARE(choices.returnCount, 10);
    // Place 9 holds the tenth return, 2010 plus 9. The first ten are kept in the order received
    // and the last two are dropped.
    QCOMPARE(choices.availableReturns[9].taxYearEnd.qstr(), QStringLiteral("2019-12-31"));
    QCOMPARE(choices.noaCount, 1);
    QCOMPARE(choices.availableNOAs[0].archiveId.qstr(), QStringLiteral("ARC-1"));
    QVERIFY(m_env.cra.securityErrors.isEmpty());
}

void TestTddWebService::dataChoicesRefused()
{
    m_env.cra.returns.append({"2024-12-31", "2359", "A", "2025-01-01"});
    m_env.cra.returnCodes.insert(QStringLiteral("GetDataChoices"), QStringLiteral("21"));
    TddWebService service(nullptr);
    signInAndGetAccess(service);
    m_sink.clear();

    // A refused list gives -20 whatever the service's own code was, here 21.
    QCOMPARE(service.getAccessAndChoices(), -20);
    QCOMPARE(m_sink.codes().last(), 1000);
    // The choices are shared and outlast a service, so a refusal must not leave those of an
    // earlier download to be picked from. The return offered above must not appear either.
    QCOMPARE(TDDDataChoices::current().returnCount, 0);
    QCOMPARE(TDDDataChoices::current().noaCount, 0);
}

void TestTddWebService::authorizeAddressAcceptedBySignIn()
{
    TddWebService service(nullptr);
    service.setRelease("202205", 1);
    service.setProgressSink(&m_sink);
    QCOMPARE(service.StageRequest(), 0);

    // Catches the address that would otherwise open in the system's browser.
    SimulatedBrowser browser;
    m_sink.clear();
    QCOMPARE(service.makeAuthorizeUrl(), 0);
    QCOMPARE(m_sink.codes(), QList<int>{20});
    // Called on the GUI thread, so the address is opened before the call returns.
    QCOMPARE(browser.opened.size(), 1);
    const QUrl url = browser.opened.first();
    QString why;
    QVERIFY2(!m_env.cra.signIn(url, &why).isEmpty(), qPrintable(why));

    // The key is the HMAC of the address parts; another moment gives another key.
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    // Both values are taken in their encoded form, the form in which the key is compared, so that
    // no character is changed by decoding.
    const QByteArray stamp = query.queryItemValue("timestamp", QUrl::FullyEncoded).toLatin1();
    QCOMPARE(query.queryItemValue("key", QUrl::FullyEncoded).toLatin1(), m_env.cra.expectedKey(m_env.cra.host(), stamp));
    // One step later than the stamp just used, with all else equal, so the timestamp must be part
    // of what the key covers.
    const QUrl later = QUrl::fromEncoded(service.authorizeUrl(stamp.toLongLong() + 1));
    QVERIFY(QUrlQuery(later.query(QUrl::FullyEncoded)).queryItemValue("key", QUrl::FullyEncoded)
            != query.queryItemValue("key", QUrl::FullyEncoded));
}

void TestTddWebService::browserOpenedOnGuiThread_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("download waiting") << false;
    QTest::newRow("download cancelled meanwhile") << true;
}

// In a real download the step runs on a worker thread, but the browser has to be opened from the
// GUI thread. The test shows that the opening is handed over and can still be called off.
void TestTddWebService::browserOpenedOnGuiThread()
{
    QFETCH(bool, cancelled);
    TddWebService service(nullptr);
    service.setRelease("202205", 1);
    service.setProgressSink(&m_sink);
    SimulatedBrowser browser;
    bool onGuiThread = false;
    browser.onOpen = [&onGuiThread](const QUrl &) { onGuiThread = QThread::currentThread() == qApp->thread(); };

    std::unique_ptr<QThread> worker(QThread::create([&service] { service.makeAuthorizeUrl(); }));
    worker->start();
    // The GUI thread handles no events while it waits here. The worker must therefore finish
    // without waiting for it, or the five seconds run out.
    QVERIFY(worker->wait(5000));
    // The opening is still in the queue of the GUI thread, as no events have been handled yet.
    QVERIFY(browser.opened.isEmpty());
    // Taking the sink away between the worker's request and its handling is what cancelling
    // amounts to; the queued opening must then do nothing.
    if (cancelled)
        service.clearProgressSink(&m_sink);
    // Delivers the queued call, on this thread.
    QCoreApplication::processEvents();
    QCOMPARE(browser.opened.size(), cancelled ? 0 : 1);
    QCOMPARE(onGuiThread, !cancelled);
    // The code was reported by the worker before the sink was removed, so it is there in both
    // cases.
    QCOMPARE(m_sink.codes(), QList<int>{20});
}

void TestTddWebService::userNameByMode_data()
{
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("test mode takes the software code") << true << "QVTEST9";
    // Outside test mode the configured software code is ignored, even though the test sets it in
    // both rows.
    QTest::newRow("production is always QV17") << false << "QV17";
}

void TestTddWebService::userNameByMode()
{
    QFETCH(bool, testMode);
    QFETCH(QString, expected);
    CT2AppConfig &config = GetTabWndApp()->config;
    config.MODEDEBUG = testMode;
    config.T2SoftwareCode = "QVTEST9";

    TddWebService service(nullptr);
    std::string request;
    QCOMPARE(service.buildRequest(":/tdd/tdd/tdd005.xmt", TemplateValues(), "T", request), 0);
    QCOMPARE(xmlTexts(QByteArray::fromStdString(request)).value("Username"), expected);
    // The name goes out twice, in the request's Username and in the address as spID, and the two
    // have to agree. The fixed moment keeps the address independent of the clock.
    const QUrl url = QUrl::fromEncoded(service.authorizeUrl(1700000000));
    QCOMPARE(QUrlQuery(url).queryItemValue("spID"), expected);
    config.MODEDEBUG = true;
}

// A token needs at least six characters, counted after decoding. The raw form of the third row has
// seven, but decoded it has five and is unusable.
void TestTddWebService::callbackToken_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("unusable");

    QTest::newRow("six characters") << QByteArray("abcdef") << "abcdef" << false;
    QTest::newRow("five characters") << QByteArray("abcde") << "abcde" << true;
    QTest::newRow("plus codes, counted after decoding") << QByteArray("%2Bab+c") << "+ab c" << true;
    QTest::newRow("plus codes, long enough") << QByteArray("%2Babc+de") << "+abc de" << false;
    // An ampersand does not end the token; what follows it is kept as part of the text.
    QTest::newRow("further parameter kept") << QByteArray("abcdef&x=1") << "abcdef&x=1" << false;
    // The decoded text ends at the zero byte, so three characters remain and the token is too
    // short.
    QTest::newRow("ends at a zero byte") << QByteArray("abc%00defghi") << "abc" << true;
}

void TestTddWebService::callbackToken()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, stored);
    QFETCH(bool, unusable);
    TddWebService service(nullptr);
    // A token that is too short is stored all the same. The return value is the sole sign of it,
    // so callers have to look at it.
    QCOMPARE(service.setCallbackToken(raw.constData()), unusable);
    QCOMPARE(QString::fromStdString(service.callbackToken()), stored);
}

void TestTddWebService::emptyKeySendsNothing()
{
    GetTabWndApp()->config.TDDServiceKey.Empty();
    TddWebService service(nullptr);
    service.setRelease("202205", 1);
    service.setProgressSink(&m_sink);
    const int before = m_env.cra.http().requests().size();
    // The step starts, which gives code 5, and fails while building the request, before anything
    // goes to the server.
    QCOMPARE(service.StageRequest(), -10);
    QCOMPARE(m_sink.codes(), (QList<int>{5, 1000}));
    // The sink gets a text for the user along with the code.
    QCOMPARE(m_sink.failures(), QStringList{TddWebService::missingServiceKeyText()});
    QCOMPARE(m_env.cra.http().requests().size(), before);
    // Written although the log of requests and replies is switched off by init.
    QVERIFY(tddLogText(0).contains("service key is not set"));
}

void TestTddWebService::logsMaskSecrets()
{
    // Switches on the logging of whole requests and replies, which is what could carry secrets
    // into the log.
    GetTabWndApp()->config.AFRLog = true;
    TddWebService service(nullptr);
    signInAndGetAccess(service);
    QCOMPARE(service.GetTDDAccessToken(), 1);

    const QString log = tddLogText(0);
    // Makes sure that the exchange was logged at all; an empty log would pass the checks that
    // follow.
    QVERIFY(log.contains("<wsse:Password"));
    QVERIFY(log.contains("StageTDDT2Response"));
    for (const QString &secret : {m_env.cra.stageToken, m_env.cra.callbackToken, m_env.cra.accessToken,
                                  m_env.cra.serviceKey})
        QVERIFY2(!log.contains(secret), qPrintable(secret));
    for (const QString &digest : qAsConst(m_env.cra.digests))
        QVERIFY2(!log.contains(digest), qPrintable(digest));
    // The mask is as long as the value it hides, so a row of asterisks of the token's length must
    // be present.
    QVERIFY(log.contains(QString(m_env.cra.accessToken.size(), '*')));
}

void TestTddWebService::maskSecrets_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("masked");

    // Just the text between the tags is replaced, one asterisk for each character: four here. The
    // attribute stays readable.
    QTest::newRow("password with attribute")
        << "<wsse:Password Type=\"x#PasswordDigest\">abc=</wsse:Password>"
        << "<wsse:Password Type=\"x#PasswordDigest\">****</wsse:Password>";
    // The name is matched by its ending and with any prefix, so the longer name is covered as
    // well. T1 gives two asterisks and XYZ three.
    QTest::newRow("token identifiers of any prefix")
        << "<TokenIdentifier>T1</TokenIdentifier><ns2:DataAccessTokenIdentifier>XYZ</ns2:DataAccessTokenIdentifier>"
        << "<TokenIdentifier>**</TokenIdentifier><ns2:DataAccessTokenIdentifier>***</ns2:DataAccessTokenIdentifier>";
    QTest::newRow("social insurance number")
        << "<ns2:SocialInsuranceNumber>046454286</ns2:SocialInsuranceNumber>"
        << "<ns2:SocialInsuranceNumber>*********</ns2:SocialInsuranceNumber>";
    // Business numbers and return codes stay readable in the log.
    QTest::newRow("other elements kept")
        << "<ns2:ReturnCode>0</ns2:ReturnCode><BusinessNumber>123456789RC0001</BusinessNumber>"
        << "<ns2:ReturnCode>0</ns2:ReturnCode><BusinessNumber>123456789RC0001</BusinessNumber>";
}

void TestTddWebService::maskSecrets()
{
    QFETCH(QString, xml);
    QFETCH(QString, masked);
    // The leading colons are needed: inside the class the plain name means this test slot and
    // hides the function.
    QCOMPARE(::maskSecrets(xml), masked);
}

void TestTddWebService::endpointOverrideOnlyInTestMode()
{
    CT2AppConfig &config = GetTabWndApp()->config;
    QCOMPARE(TddEndpoints::serviceHost(), m_env.cra.host());
    // Changing the mode has no effect on the addresses until the defaults are applied, so the two
    // lines belong together, here and when switching back.
    config.MODEDEBUG = false;
    config.applyModeDefaults();
    QCOMPARE(TddEndpoints::serviceHost(), QStringLiteral("apps.cra-arc.gc.ca"));
    QCOMPARE(TddEndpoints::signInHost(), QStringLiteral("signin.cra-arc.gc.ca"));
    QVERIFY(TddEndpoints::noaConversionUrl().startsWith("https://www.quorvin.ca/"));
    // The config is shared, so test mode is restored, and the check after it shows that the
    // override works again.
    config.MODEDEBUG = true;
    config.applyModeDefaults();
    // The release becomes a folder in the path, and in test mode the last step is the service for
    // certification tests.
    QCOMPARE(TddEndpoints::serviceUrl("202205"),
             QStringLiteral("https://%1/ebci/awsc/tdd/ws/202205/CertTestT2Service").arg(m_env.cra.host()));
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestTddWebService)

#include "tst_tddwebservice.moc"
