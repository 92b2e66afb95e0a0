/*
 * Runs a QServerSocket on a loopback port and checks what it emits, when it drops a connection and
 * what close() leaves running. Clients and server share one thread, so the tests wait with the
 * QTRY_ macros, which spin the event loop until the server has accepted, read or released
 * something. A Recorder collects the dataReceived emissions, and the number of sockets below the
 * server object stands for the connections it still holds. The two client tests turn to
 * QClientSocket, whose port is fixed, and skip themselves when another program holds that port.
 */
#include "net/serversocket.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Everything the server emitted, and an optional answer per emission.
struct Recorder
{
    // The socket pointers serve only to tell connections apart. They are not dereferenced later,
    // because the server may have released the socket by then.
    QList<QPair<QTcpSocket *, QByteArray>> received;

    // The connection keeps this Recorder's address, so a Recorder must not be moved or copied once
    // it is attached.
    void attach(QServerSocket &server,
                std::function<void(QTcpSocket *, const QByteArray &)> answer = {})
    {
        QObject::connect(&server, &QServerSocket::dataReceived,
                         [this, answer](QTcpSocket *socket, QByteArray data) {
                             received.append({socket, data});
                             if (answer)
                                 answer(socket, data);
                         });
    }
    // Gives an empty array before the first emission, so a QTRY_ macro can poll it from the start.
    QByteArray last() const { return received.isEmpty() ? QByteArray() : received.last().second; }
};

int openConnections(const QServerSocket &server)
{
    // Relies on accepted sockets being descendants of the server object. The count falls when the
    // socket object is deleted, not merely when the peer disconnects.
    return server.findChildren<QTcpSocket *>().size();
}

bool connectTo(QTcpSocket &client, const QServerSocket &server)
{
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    // Success here means only that the system completed the handshake. The server accepts the
    // socket later, in the event loop, so tests that depend on its side also wait for
    // openConnections().
    return client.waitForConnected(5000);
}

void send(QTcpSocket &client, const QByteArray &data)
{
    client.write(data);
    // Hands the bytes to the system at once, as far as it takes them without blocking. The rest of
    // a large block goes out while a QTRY_ macro runs the event loop.
    client.flush();
}

} // namespace

class TestServerSocket : public QObject
{
    Q_OBJECT
private slots:
    void requestInTwoSegmentsIsReassembled();
    void connectionsKeepSeparateBuffers();
    void silentClientCausesNoEmission();
    void closeRefusesNewConnectionsOnly();
    void connectionBufferIsCapped_data();
    void connectionBufferIsCapped();
    void idleConnectionIsClosed();
    void listeningFailureIsReported();
    void clientFramesMessages_data();
    void clientFramesMessages();
    void clientNotConnected();
};

void TestServerSocket::requestInTwoSegmentsIsReassembled()
{
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    QServerSocket server(0);
    QVERIFY(server.serverPort() != 0);
    Recorder rec;
    // Answers only once the blank line that ends the header is there, so half a request must get
    // no reply.
    rec.attach(server, [](QTcpSocket *socket, const QByteArray &data) {
        if (data.contains("\r\n\r\n"))
            socket->write("HTTP/1.0 200 OK\r\n\r\nsigned in");
    });

    QTcpSocket browser;
    QVERIFY(connectTo(browser, server));
    send(browser, "GET /t2data?tok");
    // Waiting for the first emission keeps the two writes from being merged into a single read.
    QTRY_COMPARE(rec.received.size(), 1);
    QCOMPARE(rec.last(), QByteArray("GET /t2data?tok"));
    QVERIFY(browser.bytesAvailable() == 0);

    send(browser, "en=abc HTTP/1.1\r\n\r\n");
    QTRY_COMPARE(rec.received.size(), 2);
    // An emission carries everything received on the connection so far, not just the new segment.
    QCOMPARE(rec.last(), QByteArray("GET /t2data?token=abc HTTP/1.1\r\n\r\n"));
    QTRY_VERIFY(browser.bytesAvailable() > 0);
    QCOMPARE(browser.readAll(), QByteArray("HTTP/1.0 200 OK\r\n\r\nsigned in"));
}

void TestServerSocket::connectionsKeepSeparateBuffers()
{
    QServerSocket server(0);
    Recorder rec;
    rec.attach(server);
    QTcpSocket a, b;
    QVERIFY(connectTo(a, server));
    QVERIFY(connectTo(b, server));

    // The wait after each send fixes the order of the records: 0 and 2 belong to a, 1 to b.
    send(a, "a1");
    QTRY_COMPARE(rec.received.size(), 1);
    send(b, "b1");
    QTRY_COMPARE(rec.received.size(), 2);
    send(a, "a2");
    QTRY_COMPARE(rec.received.size(), 3);

    QVERIFY(rec.received[0].first == rec.received[2].first);
    QVERIFY(rec.received[0].first != rec.received[1].first);
    QCOMPARE(rec.received[1].second, QByteArray("b1"));
    QCOMPARE(rec.received[2].second, QByteArray("a1a2"));
}

void TestServerSocket::silentClientCausesNoEmission()
{
    QServerSocket server(0);
    Recorder rec;
    rec.attach(server);
    QTcpSocket client;
    QVERIFY(connectTo(client, server));
    // Without this wait the later check for 0 could pass before the server had even seen the
    // client.
    QTRY_COMPARE(openConnections(server), 1);
    client.disconnectFromHost();
    QTRY_COMPARE(openConnections(server), 0); // socket and buffer released
    QVERIFY(rec.received.isEmpty());
}

void TestServerSocket::closeRefusesNewConnectionsOnly()
{
    QServerSocket server(0);
    const quint16 port = server.serverPort();
    Recorder rec;
    rec.attach(server);
    QTcpSocket accepted;
    QVERIFY(connectTo(accepted, server));
    // The connection has to be accepted before close(); one still queued in the listening socket
    // would be lost with it.
    QTRY_COMPARE(openConnections(server), 1);

    server.close();
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!late.waitForConnected(5000));
    // Tells a refusal from a mere timeout, which would also make waitForConnected() fail.
    QCOMPARE(late.error(), QAbstractSocket::ConnectionRefusedError);

    send(accepted, "still here");
    QTRY_COMPARE(rec.last(), QByteArray("still here"));
}

void TestServerSocket::connectionBufferIsCapped_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("staysOpen");
    // The cap is inclusive: exactly kMaxConnectionBytes is still delivered, and one byte more ends
    // the connection.
    QTest::newRow("at the cap") << QServerSocket::kMaxConnectionBytes << true;
    QTest::newRow("one byte over") << QServerSocket::kMaxConnectionBytes + 1 << false;
    QTest::newRow("far over") << 4 * QServerSocket::kMaxConnectionBytes << false;
}

void TestServerSocket::connectionBufferIsCapped()
{
    QFETCH(int, size);
    QFETCH(bool, staysOpen);
    QServerSocket server(0);
    Recorder rec;
    rec.attach(server);
    QTcpSocket client;
    QVERIFY(connectTo(client, server));

    send(client, QByteArray(size, 'x'));
    if (staysOpen) {
        // The block may arrive in several reads. Since emissions are cumulative, the last one
        // eventually reaches the full size.
        QTRY_COMPARE(rec.last().size(), size);
        QCOMPARE(openConnections(server), 1);
        QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    } else {
        QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(openConnections(server), 0);
        // Reads below the cap may have been emitted before the limit was crossed, so the recorder
        // need not be empty, but the last emission must not exceed the cap.
        QVERIFY(rec.last().size() <= QServerSocket::kMaxConnectionBytes);
    }
}

void TestServerSocket::idleConnectionIsClosed()
{
    QServerSocket server(0);
    // Set before the client connects, so the short limit applies to its connection from the
    // beginning.
    server.setIdleTimeoutMs(100);
    Recorder rec;
    rec.attach(server);
    QTcpSocket idle;
    QVERIFY(connectTo(idle, server));
    send(idle, "GET /");
    QTRY_COMPARE(rec.received.size(), 1);
    // The unfinished request was delivered, yet it does not keep the connection open. 3000 ms
    // leaves a slow machine ample margin over the 100 ms limit.
    QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QAbstractSocket::UnconnectedState, 3000);
    QTRY_COMPARE(openConnections(server), 0);
}

void TestServerSocket::listeningFailureIsReported()
{
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
    // Must precede the constructor, which is where listening fails. The pattern stops after the
    // prefix because the reason differs between systems, and the test fails if the message never
    // comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Listening failed! Reason:"));
    QServerSocket server(occupant.serverPort());
    QVERIFY(!server.errorString().isEmpty());
    // close() has to cope with a server that never listened.
    server.close();
}

void TestServerSocket::clientFramesMessages_data()
{
    // A frame is the payload length as four big-endian bytes, then the payload: 300 is 0x012c,
    // hence 00 00 01 2c. The explicit literal lengths are needed because a QByteArray built from a
    // plain literal would end at the first zero byte.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("empty") << QByteArray() << QByteArray("\0\0\0\0", 4);
    QTest::newRow("three bytes") << QByteArray("abc") << QByteArray("\0\0\0\3abc", 7);
    QTest::newRow("300 bytes") << QByteArray(300, 'z')
                               << QByteArray("\0\0\x01\x2c", 4) + QByteArray(300, 'z');
}

// QClientSocket always dials port 1024.
void TestServerSocket::clientFramesMessages()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, QClientSocket::kPort))
            QSKIP("port 1024 is taken on this machine");
    }
    QServerSocket server(QClientSocket::kPort);
    Recorder rec;
    rec.attach(server);
    QClientSocket client;
    QVERIFY(client.connectToHost(QStringLiteral("127.0.0.1")));
    QVERIFY(client.writeData(data));
    QTRY_COMPARE(rec.last(), frame);
}

void TestServerSocket::clientNotConnected()
{
    QClientSocket client;
    QVERIFY(!client.writeData("abc"));
    QTcpServer probe;
    // A successful listen proves that nobody else holds the port; otherwise the connection
    // expected to fail could succeed.
    if (!probe.listen(QHostAddress::LocalHost, QClientSocket::kPort))
        QSKIP("port 1024 is taken on this machine");
    probe.close(); // nothing listens now: refused at once
    QVERIFY(!client.connectToHost(QStringLiteral("127.0.0.1")));
    // A failed attempt must leave the client as unwritable as one that never tried.
    QVERIFY(!client.writeData("abc"));
}

// Sockets need a core application and its event loop, but no display.
QTEST_GUILESS_MAIN(TestServerSocket)
#include "tst_serversocket.moc"
