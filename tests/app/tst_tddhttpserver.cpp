/*
 * Drives the local HTTP server that receives the browser's return from the CRA sign-in, sending it
 * raw requests and checking its answers, state and progress codes. One server instance is shared
 * by the tests: init starts it on a free port, and cleanup stops it and waits for its worker
 * threads. A test arms the server with expectCallback; an accepted callback stores the token,
 * disarms the server and starts the data-choices thread, while a request that is not taken must
 * start none. Progress codes arrive in the shared sink, which init empties.
 */
#include "autofill/tddhttpserver.h"
#include "autofill/tddthreads.h"
#include "shell/tabwndapp.h"

#include "apphome.h"
#include "recordingsink.h"
#include "simulatedbrowser.h"
#include "tddtestenv.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QtTest>

namespace {

QByteArray get(const QByteArray &target, const QByteArray &version = "HTTP/1.1")
{
    return "GET " + target + " " + version + "\r\nHost: localhost:16236\r\nUser-Agent: test\r\n\r\n";
}

// Lines end in a bare LF, and the length counts the 25 bytes of the greeting, so a changed release
// text may need a new number here too.
const QByteArray kHello = "HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: 25\n\nHello from Quorvin 2026.2";

} // namespace

class TestTddHttpServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void callbackAccepted_data();
    void callbackAccepted();
    void requestsNotTaken_data();
    void requestsNotTaken();
    void secondCallbackRefused();
    void oversizedRequestRefused();
    void requestInPiecesHandledOnce();
    void codesOnlyWhileWaiting();
    void portInUseIsNotListening();
    void stoppedServerTakesNothing();

private:
    quint16 port() const { return m_server->serverPort(); }
    // Waits until the data-choices threads have ended, serving the stand-in meanwhile.
    void settleThreads();

    TddTestEnvironment m_env;
    RecordingSink m_sink;
    TddHttpServer *m_server = nullptr;
};

void TestTddHttpServer::initTestCase()
{
    QString error;
    QVERIFY2(m_env.setUp(&error), qPrintable(error));
    m_server = TddHttpServer::instance(&GetTabWndApp()->dbManager.database(), &m_sink);
    m_server->service().setRelease("202205", 1);
}

void TestTddHttpServer::init()
{
    m_sink.clear();
    // Port 0 lets the system pick a free port, so tests must ask port() for the number after the
    // start.
    m_server->start(0);
    QVERIFY(m_server->isListening());
}

void TestTddHttpServer::cleanup()
{
    m_server->stop();
    settleThreads();
}

void TestTddHttpServer::settleThreads()
{
    // Polls for up to 10 seconds while events keep being processed, so the simulated service can
    // still answer the threads.
    QTRY_COMPARE_WITH_TIMEOUT(runningTddThreads(), 0, 10000);
}

void TestTddHttpServer::callbackAccepted_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("token");

    QTest::newRow("six characters") << QByteArray("/t2data?t=abcdef") << "abcdef";
    QTest::newRow("NOA path") << QByteArray("/qvnoa?t=abcdef") << "abcdef";
    // %2B becomes a plus sign and the bare plus a space, so the nine encoded characters give the
    // seven-character token "+abc de".
    QTest::newRow("decoded") << QByteArray("/t2data?t=%2Babc+de") << "+abc de";
    // The token is all that follows t=, so an ampersand does not end it.
    QTest::newRow("further parameter kept") << QByteArray("/t2data?t=abcdef&lang=en") << "abcdef&lang=en";
}

void TestTddHttpServer::callbackAccepted()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, token);
    m_env.cra.callbackToken = token;
    m_server->expectCallback();

    bool closed = false;
    const QByteArray answer = rawHttpExchange(port(), get(target), &closed);
    QVERIFY(closed);
    const int split = answer.indexOf("\n\n");
    const QByteArray head = answer.left(split);
    const QByteArray page = answer.mid(split + 2);
    QCOMPARE(head, "HTTP/1.0 200 OK\nContent-Type: text/html\nContent-Length: " + QByteArray::number(page.size()));
    QVERIFY(page.startsWith("<html>"));
    QVERIFY(page.contains("<p>Now back to Quorvin Auto-Fill Return!</p>"));
    QVERIFY(page.contains("src=\"" + GetTabWndApp()->config.TDDScriptURL.qstr().toUtf8() + "\""));
    QVERIFY(page.contains("<a href=\"/logout\" onclick=\"cra.logout(document.body);\">Logout from CRA (English)</a>"));

    QCOMPARE(QString::fromStdString(m_server->service().callbackToken()), token);
    QVERIFY(!m_server->isExpectingCallback());
    // The log keeps the token's length but not its text: abcdef is written as t= and six
    // asterisks.
    QVERIFY(tddLogText(1).contains("t=" + QString(token.size(), '*') + "\n"));
    QVERIFY(!tddLogText(1).contains(token));
    // The data-choices thread runs the access token step with the token.
    QTRY_VERIFY(m_sink.codes().contains(55));
    // The comparison covers the first four codes, because the thread adds its own, such as 55,
    // behind them.
    QCOMPARE(m_sink.codes().mid(0, 4), (QList<int>{25, 30, 40, 50}));
    settleThreads();
}

void TestTddHttpServer::requestsNotTaken_data()
{
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("stillWaiting");

    const QByteArray refusal = "Quorvin 2026.2 is not waiting for a CRA sign-in. Please start the auto-fill again "
                               "from Quorvin.";
    const QByteArray refused = "HTTP/1.0 403 Forbidden\nContent-Type: text/plain\nContent-Length: "
                               + QByteArray::number(refusal.size()) + "\n\n" + refusal;
    QTest::newRow("no download waits") << false << get("/t2data?t=abcdef") << refused << false;
    QTest::newRow("not a GET") << true << QByteArray("POST /t2data?t=abcdef HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
                               << refused << true;
    // From here on the server is waiting and answers with a plain 200 text instead of a refusal,
    // yet stays armed: a request that misses the callback form must not use up the wait.
    QTest::newRow("longer path") << true << get("/t2dataX?t=abcdef") << kHello << true;
    QTest::newRow("path inside another") << true << get("/cra/t2data?t=abcdef") << kHello << true;
    QTest::newRow("five characters") << true << get("/t2data?t=abcde") << kHello << true;
    QTest::newRow("query not starting with t=") << true << get("/t2data?x=1&t=abcdef") << kHello << true;
    QTest::newRow("token too long") << true << get("/t2data?t=" + QByteArray(2100, 'a')) << kHello << true;
    QTest::newRow("protocol text too long") << true << get("/t2data?t=abcdef", "HTTP/1.1000000000") << kHello << true;
    QTest::newRow("no protocol") << true << QByteArray("GET /t2data?t=abcdef\r\n\r\n") << kHello << true;
    QTest::newRow("browser icon") << true << get("/favicon.ico") << kHello << true;
    QTest::newRow("sign-out")
        << true << get("/logout")
        << QByteArray("HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: 42\n\nYou have logged out of CRA secure "
                      "session!")
        << true;
}

void TestTddHttpServer::requestsNotTaken()
{
    QFETCH(bool, waiting);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(bool, stillWaiting);
    // A known token makes an unwanted overwrite visible in the last check.
    m_server->service().setCallbackToken("before");
    if (waiting)
        m_server->expectCallback();

    bool closed = false;
    QCOMPARE(rawHttpExchange(port(), request, &closed), answer);
    QVERIFY(closed);
    QCOMPARE(m_server->isExpectingCallback(), stillWaiting);
    QCOMPARE(runningTddThreads(), 0);
    QVERIFY(!m_sink.codes().contains(50));
    // Applies to the two rows answered with 403, which must be turned away before the token is
    // touched.
    if (!waiting || request.startsWith("POST"))
        QCOMPARE(m_server->service().callbackToken(), std::string("before"));
}

void TestTddHttpServer::secondCallbackRefused()
{
    m_env.cra.callbackToken = QStringLiteral("first1");
    m_server->expectCallback();
    QVERIFY(rawHttpExchange(port(), get("/t2data?t=first1")).startsWith("HTTP/1.0 200 OK\nContent-Type: text/html"));
    // The first callback ended the wait, so an equally well-formed second one gets 403 and must
    // not replace first1.
    QVERIFY(rawHttpExchange(port(), get("/t2data?t=second")).startsWith("HTTP/1.0 403 Forbidden"));
    QCOMPARE(m_server->service().callbackToken(), std::string("first1"));
    settleThreads();
    QCOMPARE(m_sink.codes().count(50), 1);
}

void TestTddHttpServer::oversizedRequestRefused()
{
    m_server->expectCallback();
    RawHttpClient client;
    // The request line alone would be a valid callback; the header of over 5000 bytes sent after
    // it pushes the request past the size limit, and that must win before the token is taken.
    client.send(port(), {"GET /t2data?t=abcdef HTTP/1.1\r\n", "X-Fill: " + QByteArray(5000, 'x') + "\r\n\r\n"});
    QVERIFY(client.waitClosed());
    QVERIFY2(client.answer.startsWith("HTTP/1.0 413 Payload Too Large\n"), client.answer.constData());
    QVERIFY(m_server->isExpectingCallback());
    QVERIFY(m_server->service().callbackToken() != "abcdef");
    QCOMPARE(runningTddThreads(), 0);
}

void TestTddHttpServer::requestInPiecesHandledOnce()
{
    m_env.cra.callbackToken = QStringLiteral("pieces");
    m_server->expectCallback();
    RawHttpClient client;
    // The path is cut inside t2data and the blank line comes last, so the server has to collect
    // the pieces and act once, when the request is complete.
    client.send(port(), {"GET /t2da", "ta?t=pieces HTTP/1.1\r\n", "Host: x\r\n", "\r\n"});
    QVERIFY(client.waitClosed());
    QVERIFY(client.answer.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html"));
    QCOMPARE(client.answer.count("HTTP/1.0"), 1);
    settleThreads();
    QCOMPARE(m_sink.codes().count(30), 1);
    QCOMPARE(m_sink.codes().count(50), 1);
}

void TestTddHttpServer::codesOnlyWhileWaiting()
{
    rawHttpExchange(port(), get("/logout"));
    QCOMPARE(m_sink.codes(), QList<int>());
    m_server->expectCallback();
    rawHttpExchange(port(), get("/favicon.ico"));
    // Compared with an accepted callback, 30 and 50 are absent: they belong to a callback that was
    // taken.
    QCOMPARE(m_sink.codes(), (QList<int>{25, 40}));
}

void TestTddHttpServer::portInUseIsNotListening()
{
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost));
    // init has already started the server, so this second start must give up the earlier port as
    // well as fail on the occupied one. Running and listening are separate states.
    m_server->start(other.serverPort());
    QVERIFY(m_server->isRunning());
    QVERIFY(!m_server->isListening());
}

void TestTddHttpServer::stoppedServerTakesNothing()
{
    const quint16 was = port();
    m_server->expectCallback();
    // cleanup calls stop once more after this, so stopping twice has to work. It must also drop
    // the pending wait.
    m_server->stop();
    QVERIFY(!m_server->isRunning());
    QVERIFY(!m_server->isExpectingCallback());
    bool closed = false;
    QCOMPARE(rawHttpExchange(was, get("/t2data?t=abcdef"), &closed), QByteArray());
    QVERIFY(closed);
    QVERIFY(tddLogText(1).contains("http server down\n"));
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestTddHttpServer)

#include "tst_tddhttpserver.moc"
