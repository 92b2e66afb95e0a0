/*
 * Runs QWebClient against a local HTTP or HTTPS test server and checks both ends: what the call
 * returned and what the server recorded. A typical test starts the server, sets a handler that
 * builds the answer, makes the call and then reads server.requests(). The certificate authority is
 * created once, before the tests, and its certificates are expected to be accepted, while those of
 * a second authority are refused. Failure tests often preset outputs with a marker text or an old
 * file, so that anything written by a failed call shows up. Tests that change process-wide
 * settings restore them through scope guards.
 */
#include "net/webclient.h"

#include "loopbackhttpserver.h"
#include "testcertificateauthority.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Keeps the rows with a silent server quick. Two tests also expect the literal text "timed out
// after 150 ms", so the number and those texts have to change together.
const int kShortTimeoutMs = 150;
// Put into outputs before a call, so that "not written" can be told from "written as empty".
// CallResult::response starts with the same word.
const QString kUntouched = QStringLiteral("untouched");
// Has to equal the boundary the client uses, since multipartUpload compares the whole body byte by
// byte.
const QByteArray kFormBoundary = "----WebKitFormBoundary7MA4YWxkTrZu0gW";

// A nullable 8-bit argument from a data row.
const char *arg(const QByteArray &a)
{
    // Null and empty stay distinct: only a null array becomes a null pointer, an empty one is
    // passed as "". The pointer is valid only as long as the caller's array.
    return a.isNull() ? nullptr : a.constData();
}

// One result shape for calls with different signatures. A call fills only the fields it has a
// value for and the others keep their markers, so a table can state what to expect in each of
// them.
struct CallResult
{
    bool ok = false;
    int code = -1;
    QString reply = kUntouched;
    std::string response = "untouched";
};

// Runs one of the client's calls by name, the way callers use them.
CallResult runCall(const QString &call, QWebClient &client, const QString &downloadPath = {})
{
    CallResult r;
    if (call == QLatin1String("post")) {
        r.ok = client.post(r.reply, nullptr);
    } else if (call == QLatin1String("get")) {
        r.ok = client.get(r.reply);
    } else if (call == QLatin1String("postSoapXML")) {
        r.ok = client.postSoapXML(QByteArray("<e/>"), QStringLiteral("text/xml; charset=UTF-8"),
                                  nullptr, nullptr, r.response);
    } else if (call == QLatin1String("callSoapT2")) {
        r.ok = client.callSoapT2(CString("<e/>"), std::string("cor"), r.reply);
    } else if (call == QLatin1String("postByMultiPart")) {
        r.ok = client.postByMultiPart(r.reply, "part", QStringLiteral("text"));
    } else if (call == QLatin1String("postAndExpectFileDownload")) {
        // The downloaded bytes are dropped at the end of this branch; callers of runCall only look
        // at the code.
        QByteArray sink;
        QBuffer buffer(&sink);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        r.code = client.postAndExpectFileDownload(&stream);
        // This call reports a number instead of a bool, and 0 means success.
        r.ok = r.code == 0;
    } else if (call == QLatin1String("getDownloadFile")) {
        r.ok = client.getDownloadFile(downloadPath);
    } else {
        // Stops the whole run, because a misspelt call name would otherwise return ok == false and
        // pass as an expected failure.
        qFatal("unknown call %s", qPrintable(call));
    }
    return r;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // A short write counts as failure too. The QFile closes when the function returns, so the
    // content is on disk before the client is started.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

class TestWebClient : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot before the others and skips them if it fails, so they may take a
    // working m_ca for granted.
    void initTestCase();

    void urlEncodedPost_data();
    void urlEncodedPost();
    void authorizationHeaders_data();
    void authorizationHeaders();
    void credentialsNeverSentInClear();
    void httpErrorStatus_data();
    void httpErrorStatus();
    void unfinishedReplyFails_data();
    void unfinishedReplyFails();
    void defaultTimeoutAppliesToNewClients();
    void multipartUpload_data();
    void multipartUpload();
    void uploadFileMissingSendsNothing();
    void soapRequest_data();
    void soapRequest();
    void soapWithAttachment();
    void handBuiltMultiPart();
    void downloadFile_data();
    void downloadFile();
    void downloadToStream();
    void untrustedCertificateFails();

private:
    bool start(LoopbackHttpServer &server, bool https);
    TestCertificateAuthority m_ca;
};

void TestWebClient::initTestCase()
{
    QString error;
    QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS backend");
    QVERIFY2(m_ca.create(&error), qPrintable(error));
    // Has to come before the first HTTPS test, since those expect certificates issued by m_ca to
    // be accepted.
    m_ca.trustInDefaultConfiguration();
}

// Lets a bool column of a data table choose the protocol; the HTTPS server gets its certificate
// from m_ca.
bool TestWebClient::start(LoopbackHttpServer &server, bool https)
{
    return https ? server.listen(m_ca) : server.listen();
}

void TestWebClient::urlEncodedPost_data()
{
    QTest::addColumn<bool>("https");
    QTest::newRow("http") << false;
    QTest::newRow("https") << true;
}

void TestWebClient::urlEncodedPost()
{
    QFETCH(bool, https);
    LoopbackHttpServer server;
    QVERIFY(start(server, https));
    server.setHandler([](const LoopbackRequest &) {
        // The length is explicit because the text holds a zero byte: "r", two bytes for the
        // accented letter and "ponse" make 8, the zero makes 9 and "tail" makes 13.
        return LoopbackResponse::text(200, QByteArray("r\xc3\xa9ponse\0tail", 13));
    });

    QWebClient client(server.urlUtf8("/query").constData(), false);
    QVERIFY(!client.useMultiPart());
    client.addQueryItem("kw1", "a+b c&d=e");
    client.addQueryItem("kw2", "\xc3\xa9t\xc3\xa9");
    // A null value must not drop the field: the body below still ends in "empty=".
    client.addQueryItem("empty", nullptr);
    QString reply;
    QVERIFY(client.post(reply, nullptr));

    QCOMPARE(reply, QStringLiteral("r\u00e9ponse")); // cut at the zero byte
    QCOMPARE(server.requests().size(), 1);
    const LoopbackRequest &r = server.requests().first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.target, QByteArray("/query"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // A blank becomes %20 and a real plus %2B, so a server that reads + as a blank still gets the
    // original text. Accented letters are encoded as their UTF-8 bytes, and the fields keep the
    // order in which they were added.
    QCOMPARE(r.body, QByteArray("kw1=a%2Bb%20c%26d%3De&kw2=%C3%A9t%C3%A9&empty="));
    QVERIFY(!r.hasHeader("Authorization"));
    QVERIFY(!r.hasHeader("Accept"));
}

void TestWebClient::authorizationHeaders_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("first");  // credential, or the SOAP user
    QTest::addColumn<QByteArray>("second"); // scheme, or the SOAP password
    QTest::addColumn<QByteArray>("authorization"); // null: no header
    QTest::addColumn<QByteArray>("accept");

    // A default QByteArray is null. In the argument columns arg() turns it into a null pointer; in
    // the two header columns it means that the header must be absent.
    const QByteArray none;
    const QByteArray json("application/json");
    QTest::newRow("post, no credential, no fields")
        << "post2" << none << none << none << none;
    // The two-argument post puts Basic in front of the credential and passes it on as given, so
    // the caller has to encode it beforehand.
    QTest::newRow("post, credential is Basic")
        << "post2" << QByteArray("dXNlcjpwdw==") << none << QByteArray("Basic dXNlcjpwdw==")
        << json;
    QTest::newRow("post, Bearer scheme")
        << "post3" << QByteArray("tok") << QByteArray("Bearer") << QByteArray("Bearer tok") << json;
    // The three-argument form does not fall back to Basic: without a scheme the credential is left
    // out altogether, and so is Accept.
    QTest::newRow("post, credential without scheme")
        << "post3" << QByteArray("tok") << none << none << none;
    QTest::newRow("get, Bearer scheme")
        << "get3" << QByteArray("tok") << QByteArray("Bearer") << QByteArray("Bearer tok") << json;
    QTest::newRow("get, nothing") << "get3" << none << none << none << none;
    // This user name acts as a switch and not as a name: the password is sent as a Bearer token.
    // The next row gives it in lower case, so case does not matter.
    QTest::newRow("soap, bearer user in capitals")
        << "soap" << QByteArray("AUTHORIZATION_BEARER") << QByteArray("t0k.en")
        << QByteArray("Bearer t0k.en") << json;
    // Without a token there is no Authorization header, but Accept is still sent, because it
    // depends on the special user name and not on the token.
    QTest::newRow("soap, bearer user, null token")
        << "soap" << QByteArray("authorization_bearer") << none << none << json;
    QTest::newRow("soap, user, null password")
        << "soap" << QByteArray("user") << none << QByteArray("Basic dXNlcjo=") << none;
    // The pair is encoded from UTF-8 bytes. The colon inside the password does no harm, since in
    // Basic authentication the first colon ends the user name.
    QTest::newRow("soap, user and UTF-8 password")
        << "soap" << QByteArray("user") << QByteArray("p\xc3\xa4:ss")
        << QByteArray("Basic " + QByteArray("user:p\xc3\xa4:ss").toBase64()) << none;
    QTest::newRow("soap, null user") << "soap" << none << QByteArray("pw") << none << none;
}

void TestWebClient::authorizationHeaders()
{
    QFETCH(QString, call);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, accept);

    LoopbackHttpServer server;
    // Uses HTTPS because these rows expect credentials to be sent; plain HTTP is covered by
    // credentialsNeverSentInClear.
    QVERIFY(start(server, true));
    server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::text(200, "ok"); });
    QWebClient client(server.urlUtf8("/api").constData(), false);
    QString reply;
    std::string response;
    bool ok = false;
    if (call == QLatin1String("post2"))
        ok = client.post(reply, arg(first));
    else if (call == QLatin1String("post3"))
        ok = client.post(reply, arg(first), arg(second));
    else if (call == QLatin1String("get3"))
        ok = client.get(reply, arg(first), arg(second));
    else
        ok = client.postSoapXML(QByteArray("{}"), QStringLiteral("application/json"), arg(first),
                                arg(second), response);
    QVERIFY(ok);

    QCOMPARE(server.requests().size(), 1);
    const LoopbackRequest &r = server.requests().first();
    // Presence is checked apart from the value because a null and an empty QByteArray compare
    // equal, so the value alone could not tell a missing header from an empty one.
    QCOMPARE(r.hasHeader("Authorization"), !authorization.isNull());
    QCOMPARE(r.header("Authorization"), authorization);
    QCOMPARE(r.hasHeader("Accept"), !accept.isNull());
    if (!accept.isNull())
        QCOMPARE(r.header("Accept"), accept);
    if (call == QLatin1String("post2") && first.isNull())
        QCOMPARE(r.body, QByteArray());
}

// Plain HTTP to another machine goes through a proxy here, so the test sees
// what would leave the machine without contacting anything outside.
void TestWebClient::credentialsNeverSentInClear()
{
    LoopbackHttpServer proxy;
    QVERIFY(proxy.listen());
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    // The application proxy is process-wide. The guard resets it even when a failing check leaves
    // the slot early; otherwise later tests would go through a proxy that no longer exists.
    auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy()); });

    // The .invalid domain is reserved and does not resolve, so a successful call can only have
    // gone through the proxy.
    const char *remote = "http://quorvin-test.invalid/api";
    QString reply;
    std::string response;
    // Has to precede the call and covers one message. Qt Test fails the slot if the message never
    // comes, so this also proves that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Authorization not sent over plain HTTP"));
    // The call succeeds: only the credential is held back, the request itself still goes out.
    QVERIFY(QWebClient(remote).post(reply, "dXNlcjpwdw=="));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Authorization not sent over plain HTTP"));
    QVERIFY(QWebClient(remote).postSoapXML(QByteArray("<e/>"), QStringLiteral("text/xml"),
                                           "authorization_bearer", "secret", response));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Authorization not sent over plain HTTP"));
    QVERIFY(QWebClient(remote).get(reply, "secret", "Bearer"));

    QCOMPARE(proxy.requests().size(), 3);
    for (const LoopbackRequest &r : proxy.requests()) {
        // A request sent through an HTTP proxy names the full URL instead of just the path, which
        // shows that it was meant for the remote host.
        QVERIFY2(r.target.startsWith("http://quorvin-test.invalid/"), r.target.constData());
        QVERIFY(!r.hasHeader("Authorization"));
    }
}

// postSoapXML hands back the body of an error answer in these rows and even returns true for
// status 400, so that the caller can read the fault. The other calls fail on an error status and
// leave their reply alone.
void TestWebClient::httpErrorStatus_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("expectedOk");
    QTest::addColumn<QString>("expectedReply");
    QTest::addColumn<QByteArray>("expectedResponse");

    const QByteArray fault("<soap:Fault>bad</soap:Fault>");
    // The reply column keeps the marker because runCall stores the SOAP answer in response, not in
    // reply.
    QTest::newRow("soap 400 is a fault to read")
        << "postSoapXML" << 400 << true << kUntouched << fault;
    QTest::newRow("soap 500 fails with the body")
        << "postSoapXML" << 500 << false << kUntouched << fault;
    QTest::newRow("soap 404 fails with the body")
        << "postSoapXML" << 404 << false << kUntouched << fault;
    QTest::newRow("post 500") << "post" << 500 << false << kUntouched << QByteArray("untouched");
    QTest::newRow("post 400") << "post" << 400 << false << kUntouched << QByteArray("untouched");
    QTest::newRow("get 404") << "get" << 404 << false << kUntouched << QByteArray("untouched");
    QTest::newRow("callSoapT2 500")
        << "callSoapT2" << 500 << false << kUntouched << QByteArray("untouched");
}

void TestWebClient::httpErrorStatus()
{
    QFETCH(QString, call);
    QFETCH(int, status);
    QFETCH(bool, expectedOk);
    QFETCH(QString, expectedReply);
    QFETCH(QByteArray, expectedResponse);

    LoopbackHttpServer server;
    QVERIFY(start(server, true));
    server.setHandler([status](const LoopbackRequest &) {
        return LoopbackResponse::text(status, "<soap:Fault>bad</soap:Fault>", "text/xml");
    });
    QWebClient client(server.urlUtf8("/svc").constData());
    const CallResult r = runCall(call, client);
    QCOMPARE(r.ok, expectedOk);
    QCOMPARE(r.reply, expectedReply);
    QCOMPARE(QByteArray::fromStdString(r.response), expectedResponse);
}

void TestWebClient::unfinishedReplyFails_data()
{
    QTest::addColumn<QString>("call");
    // The enum travels as an int, which needs no metatype registration, and is cast back in the
    // test.
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("timesOut");

    const QStringList calls = {"post", "get", "postSoapXML", "callSoapT2", "postByMultiPart",
                               "postAndExpectFileDownload", "getDownloadFile"};
    // All seven calls meet a server that never answers; the two other kinds of failure are tried
    // on three of them.
    for (const QString &call : calls)
        QTest::newRow(qPrintable(call + ", silent server"))
            << call << int(LoopbackHttpServer::Behaviour::Silent) << true;
    for (const QString &call : {QStringLiteral("post"), QStringLiteral("postSoapXML"),
                                QStringLiteral("getDownloadFile")}) {
        QTest::newRow(qPrintable(call + ", half a body"))
            << call << int(LoopbackHttpServer::Behaviour::HeadersThenSilent) << true;
        // A closed connection is an error of its own and not a timeout, so a different response
        // text is expected.
        QTest::newRow(qPrintable(call + ", closed without answer"))
            << call << int(LoopbackHttpServer::Behaviour::CloseWithoutAnswer) << false;
    }
}

void TestWebClient::unfinishedReplyFails()
{
    QFETCH(QString, call);
    QFETCH(int, behaviour);
    QFETCH(bool, timesOut);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setBehaviour(LoopbackHttpServer::Behaviour(behaviour));
    server.setHandler([](const LoopbackRequest &) {
        return LoopbackResponse::text(200, QByteArray(4000, 'x'));
    });
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("download.pdf"));
    // A failed download must not damage a file that is already there. The path goes to runCall on
    // each row, but only getDownloadFile uses it.
    QVERIFY(writeFile(target, "previous"));

    QWebClient client(server.urlUtf8("/slow").constData());
    client.setTimeoutMs(kShortTimeoutMs);
    QElapsedTimer clock;
    clock.start();
    const CallResult r = runCall(call, client, target);

    QVERIFY(!r.ok);
    if (call == QLatin1String("postAndExpectFileDownload"))
        QCOMPARE(r.code, 99);
    QCOMPARE(r.reply, kUntouched);
    QCOMPARE(readFile(target), QByteArray("previous"));
    // Qt sends a request once more when the connection closes before any answer.
    QVERIFY(!server.requests().isEmpty());
    // Either way postSoapXML replaces the marker: with the timeout message, or with empty text
    // when the connection was closed.
    if (call == QLatin1String("postSoapXML"))
        QCOMPARE(QString::fromStdString(r.response),
                 timesOut ? QStringLiteral("timed out after 150 ms") : QString());
    // The limit leaves slow machines plenty of room beyond 150 ms, yet lies well below the 20000
    // ms default, so a client that ignored its own timeout would be caught.
    if (timesOut)
        QVERIFY(clock.elapsed() < 5000);
}

void TestWebClient::defaultTimeoutAppliesToNewClients()
{
    const int saved = QWebClient::defaultTimeoutMs();
    QCOMPARE(saved, 20000);
    QWebClient::setDefaultTimeoutMs(kShortTimeoutMs);
    // The default is static and would otherwise shorten the timeout of clients in later tests. The
    // guard works even if a check below fails.
    auto restore = qScopeGuard([saved] { QWebClient::setDefaultTimeoutMs(saved); });

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setBehaviour(LoopbackHttpServer::Behaviour::Silent);
    // Built after the default was changed, so it has to report the new value without a call to
    // setTimeoutMs.
    QWebClient client(server.urlUtf8("/").constData());
    QCOMPARE(client.timeoutMs(), kShortTimeoutMs);
    std::string response;
    QVERIFY(!client.postSoapXML(QByteArray("<e/>"), QStringLiteral("text/xml"), nullptr, nullptr,
                                response));
    // The message shows that the default governs the request itself and not just the getter.
    QCOMPARE(response, std::string("timed out after 150 ms"));
}

void TestWebClient::multipartUpload_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("http, file") << false << true;
    QTest::newRow("https, file") << true << true;
    QTest::newRow("https, fields only") << true << false;
}

void TestWebClient::multipartUpload()
{
    QFETCH(bool, https);
    QFETCH(bool, withFile);

    QTemporaryDir dir;
    // The blank in the name is deliberate: the part header below must carry it unescaped inside
    // quotes.
    const QString path = dir.filePath(QStringLiteral("client return.t26"));
    // An explicit length is needed because the constructor would otherwise stop at the zero byte.
    // Line ends, zero and 0xFF must all arrive unchanged.
    const QByteArray content("T26\r\n\0\xff binary", 13);
    QVERIFY(writeFile(path, content));

    LoopbackHttpServer server;
    QVERIFY(start(server, https));
    server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::text(200, "saved"); });
    const QByteArray url = server.urlUtf8("/upload");
    std::unique_ptr<QWebClient> client(
        withFile ? new QWebClient(url.constData(), path.toUtf8().constData(), "client return.t26",
                                  "file")
                 : new QWebClient(url.constData(), true));
    // The constructor that takes a file turns multipart on by itself; without a file it is
    // requested by the bool argument.
    QVERIFY(client->useMultiPart());
    client->addQueryItem("name", "Soci\xc3\xa9t\xc3\xa9 A&B");
    client->addQueryItem("kind", "t2");
    QString reply;
    QVERIFY(client->post(reply, nullptr));
    QCOMPARE(reply, QStringLiteral("saved"));

    QCOMPARE(server.requests().size(), 1);
    const LoopbackRequest &r = server.requests().first();
    // The boundary is quoted in this header but stands bare in the body, where two hyphens go in
    // front of it and two more follow the last one.
    QCOMPARE(r.header("Content-Type"),
             QByteArray("multipart/form-data; boundary=\"" + kFormBoundary + "\""));
    QCOMPARE(r.header("MIME-Version"), QByteArray("1.0"));
    const QByteArray open = "--" + kFormBoundary + "\r\n";
    // Field values travel as raw UTF-8 here, with the & left alone, unlike in the URL-encoded
    // form.
    QByteArray expected = open + "Content-Disposition: form-data; name=\"name\"\r\n\r\n"
                          "Soci\xc3\xa9t\xc3\xa9 A&B\r\n"
                          + open + "Content-Disposition: form-data; name=\"kind\"\r\n\r\nt2\r\n";
    // The file part comes after the fields, whatever their number, and has no Content-Type line of
    // its own.
    if (withFile)
        expected += open
                    + "Content-Disposition: form-data; name=\"file\"; "
                      "filename=\"client return.t26\"\r\n\r\n"
                    + content + "\r\n";
    expected += "--" + kFormBoundary + "--\r\n";
    QCOMPARE(r.body, expected);
}

void TestWebClient::uploadFileMissingSendsNothing()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    QTemporaryDir dir;
    const QByteArray missing = dir.filePath(QStringLiteral("gone.t26")).toUtf8();

    QString reply = kUntouched;
    QVERIFY(!QWebClient(server.urlUtf8("/up").constData(), missing.constData(), "gone.t26", "file")
                 .post(reply, nullptr));
    QCOMPARE(reply, kUntouched);
    // A stream without a device is enough, because the call has to fail before there is anything
    // to write.
    QDataStream stream;
    // A missing upload file has its own code, 106, apart from the 99 expected for timeouts and
    // HTTP errors.
    QCOMPARE(QWebClient(server.urlUtf8("/up").constData(), missing.constData(), "gone.t26",
                        "file")
                 .postAndExpectFileDownload(&stream),
             106);
    // Gives the server a chance to notice a connection. Without it the count would stay 0 even if
    // the client had connected.
    QCoreApplication::processEvents();
    QCOMPARE(server.connectionCount(), 0);
}

void TestWebClient::soapRequest_data()
{
    QTest::addColumn<bool>("stdStringBody");
    QTest::newRow("QByteArray body") << false;
    QTest::newRow("std::string body") << true;
}

void TestWebClient::soapRequest()
{
    QFETCH(bool, stdStringBody);
    LoopbackHttpServer server;
    QVERIFY(server.listen(m_ca));
    const QByteArray answer("<ok>\0after</ok>", 15);
    server.setHandler([answer](const LoopbackRequest &) {
        return LoopbackResponse::text(200, answer, "text/xml");
    });

    const QByteArray body("<soap:Envelope>\xc3\xa9</soap:Envelope>");
    // The type names iso-8859-1 while the body holds UTF-8 bytes. The client must pass both on as
    // given and convert neither.
    const QString type = QStringLiteral("application/soap+xml; charset=iso-8859-1");
    QWebClient client(server.urlUtf8("/soap").constData());
    std::string response;
    const bool ok = stdStringBody
        ? client.postSoapXML(body.toStdString(), type, nullptr, nullptr, response)
        : client.postSoapXML(body, type, nullptr, nullptr, response);
    QVERIFY(ok);
    // This differs from post, whose QString reply ends at the first zero byte.
    QCOMPARE(QByteArray::fromStdString(response), answer); // zero byte kept

    const LoopbackRequest &r = server.requests().first();
    QCOMPARE(r.header("Content-Type"), type.toLatin1());
    // The length counts bytes, so the accented letter adds two.
    QCOMPARE(r.header("Content-Length"), QByteArray::number(body.size()));
    // The test passes no action, so this value comes from the client itself.
    QCOMPARE(r.header("SOAPAction"), QByteArray("testest"));
    QCOMPARE(r.body, body);
    QVERIFY(!r.hasHeader("Authorization"));
}

void TestWebClient::soapWithAttachment()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen(m_ca));
    server.setHandler([](const LoopbackRequest &) {
        return LoopbackResponse::text(200, "<conf>12345</conf>", "text/xml");
    });
    QWebClient client(server.urlUtf8("/t2").constData());
    // Holds 0xE9, which is not valid UTF-8 on its own, and a control byte, so any text conversion
    // of the attachment would show.
    const std::string cor("T2CORE\r\n\xe9\x01", 10);
    QString reply;
    QVERIFY(client.callSoapT2(CString(QStringLiteral("<env>Soci\u00e9t\u00e9</env>")), cor, reply));
    QCOMPARE(reply, QStringLiteral("<conf>12345</conf>"));

    const LoopbackRequest &r = server.requests().first();
    QCOMPARE(r.header("Content-Type"),
             QByteArray("multipart/related; boundary=\"MULTI-PARTS-FORM-DATA-BOUNDARY\"; "
                        "type=\"text/xml\"; start=\"<soapPart>\""));
    // The attachment call sends no SOAPAction, whereas postSoapXML does.
    QVERIFY(!r.hasHeader("SOAPAction"));
    QVERIFY(!r.hasHeader("Authorization"));
    // The envelope is text and is converted to the declared iso-8859-1, so each accented letter is
    // the single byte 0xE9. The attachment is copied byte for byte. The start parameter in the
    // header above refers to the Content-ID of the first part.
    const QByteArray expected =
        "--MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"
        "Content-Type: text/xml; charset=iso-8859-1\r\n"
        "Content-Transfer-Encoding: 8bit\r\n"
        "Content-ID: <soapPart>\r\n"
        "\r\n"
        "<env>Soci\xe9t\xe9</env>\r\n"
        "--MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"
        "Content-Type: text/plain; charset=iso-8859-1\r\n"
        "\r\n"
        + QByteArray::fromStdString(cor)
        + "\r\n"
          "--MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n";
    QCOMPARE(r.body, expected);
}

void TestWebClient::handBuiltMultiPart()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen(m_ca));
    server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::text(200, "html"); });
    QWebClient client(server.urlUtf8("/noa").constData());
    QString reply;
    QVERIFY(client.postByMultiPart(reply, "noaxml", QStringLiteral("<noa>\u00e9</noa>")));
    QCOMPARE(reply, QStringLiteral("html"));

    const LoopbackRequest &r = server.requests().first();
    // The URL given to the client ends in /noa; postByMultiPart adds the query itself.
    QCOMPARE(r.target, QByteArray("/noa?fn=1&md=2"));
    QCOMPARE(r.header("Content-Type"), QByteArray("multipart/form-data; boundary=AaB03x"));
    // The text goes out as UTF-8 here, two bytes for the accented letter, where callSoapT2 uses
    // iso-8859-1.
    QCOMPARE(r.body, QByteArray("--AaB03x\r\n"
                                "Content-Disposition: form-data; name=\"noaxml\";\r\n"
                                "<noa>\xc3\xa9</noa>\r\n"
                                "--AaB03x--\r\n"));
}

void TestWebClient::downloadFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<bool>("expectedOk");
    QTest::addColumn<QByteArray>("expectedContent");

    // The handler in downloadFile builds the same 20009 bytes with its own expression, so both
    // have to be changed together.
    const QByteArray pdf = QByteArray("%PDF-1.7\n") + QByteArray(20000, '\x01');
    QTest::newRow("replaces the file") << 200 << 1 << false << true << pdf;
    QTest::newRow("answer in chunks") << 200 << 5 << false << true << pdf;
    QTest::newRow("404 keeps the old file")
        << 404 << 1 << false << false << QByteArray("previous");
    // The folder does not exist and must not be created: the call fails although the server
    // answered 200.
    QTest::newRow("unwritable target") << 200 << 1 << true << false << QByteArray("<missing>");
}

void TestWebClient::downloadFile()
{
    QFETCH(int, status);
    QFETCH(int, chunks);
    QFETCH(bool, missingFolder);
    QFETCH(bool, expectedOk);
    QFETCH(QByteArray, expectedContent);

    LoopbackHttpServer server;
    QVERIFY(server.listen(m_ca));
    server.setHandler([status, chunks](const LoopbackRequest &) {
        LoopbackResponse r = LoopbackResponse::text(
            status, QByteArray("%PDF-1.7\n") + QByteArray(20000, '\x01'), "application/pdf");
        r.chunks = chunks;
        return r;
    });
    QTemporaryDir dir;
    const QString target = missingFolder ? dir.filePath(QStringLiteral("no/such/folder/a.pdf"))
                                         : dir.filePath(QStringLiteral("a.pdf"));
    if (!missingFolder)
        QVERIFY(writeFile(target, "previous"));

    QWebClient client(server.urlUtf8("/file.pdf").constData());
    QCOMPARE(client.getDownloadFile(target), expectedOk);
    QCOMPARE(readFile(target), expectedContent);
    // Counts leftovers as well as the target: a partial or temporary file beside a.pdf would make
    // this 2.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), missingFolder ? 0 : 1);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
}

void TestWebClient::downloadToStream()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen(m_ca));
    // The handler holds this variable by reference, so setting it to 500 further down changes the
    // next answer without a new handler.
    int status = 200;
    server.setHandler([&status](const LoopbackRequest &) {
        return LoopbackResponse::text(status, QByteArray("data\0more", 9), "application/octet-stream");
    });

    QByteArray sink;
    {
        // The inner block ends the stream and the buffer before sink is read back.
        QBuffer buffer(&sink);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        QWebClient client(server.urlUtf8("/dl").constData());
        client.addQueryItem("id", "7");
        QCOMPARE(client.postAndExpectFileDownload(&stream), 0);
    }
    // The client writes the answer as one serialised QByteArray, with its length in front, so it
    // has to be read with >> and not as raw bytes. atEnd() then shows that nothing else was
    // written.
    QDataStream in(sink);
    QByteArray received;
    in >> received;
    QCOMPARE(received, QByteArray("data\0more", 9));
    QVERIFY(in.atEnd());
    // A download to a stream is still a POST, with the query items in the body.
    QCOMPARE(server.requests().first().body, QByteArray("id=7"));

    status = 500;
    QDataStream unused;
    QCOMPARE(QWebClient(server.urlUtf8("/dl").constData()).postAndExpectFileDownload(&unused), 99);
}

void TestWebClient::untrustedCertificateFails()
{
    // Created in the same way as m_ca, but not added to the trusted ones.
    TestCertificateAuthority stranger;
    QString error;
    QVERIFY2(stranger.create(&error), qPrintable(error));
    LoopbackHttpServer server;
    QVERIFY(server.listen(stranger));

    QWebClient client(server.urlUtf8("/").constData());
    QString reply = kUntouched;
    QVERIFY(!client.post(reply, "secret"));
    QCOMPARE(reply, kUntouched);
    std::string response;
    QVERIFY(!QWebClient(server.urlUtf8("/").constData())
                 .postSoapXML(QByteArray("<e/>"), QStringLiteral("text/xml"), "user", "pw",
                              response));
    // Both calls carried credentials. No recorded request means that the failed TLS handshake
    // stopped them before any HTTP data was sent.
    QCOMPARE(server.requests().size(), 0);

    // Trusted CA, reached by its DNS name: verified and accepted.
    LoopbackHttpServer trusted;
    QVERIFY(trusted.listen(m_ca));
    QVERIFY(QWebClient(trusted.url(QStringLiteral("/"), QStringLiteral("localhost")).toUtf8().constData())
                .get(reply));

    // An address in a private network range gets no exemption from certificate checks.
    QVERIFY(!QWebClient("https://192.168.1.10/").canIgnoreSslError());
}

// Unlike the text helper tests, these need an application object, because Qt's network classes
// work through the event loop.
QTEST_MAIN(TestWebClient)
#include "tst_webclient.moc"
