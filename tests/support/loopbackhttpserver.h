#ifndef LOOPBACKHTTPSERVER_H
#define LOOPBACKHTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;
class TestCertificateAuthority;

using LoopbackHeaders = QList<QPair<QByteArray, QByteArray>>;

// One request as the server read it.
struct LoopbackRequest
{
    QByteArray method;
    QByteArray target;       // as sent: "/path?query", or an absolute URL when sent to a proxy
    LoopbackHeaders headers; // in the order received, names as sent
    QByteArray body;

    QByteArray path() const;  // the target without its query
    QByteArray query() const; // after "?", empty when none
    bool hasHeader(const QByteArray &name) const;        // name without regard to case
    QByteArray header(const QByteArray &name) const;     // first value, empty when absent
};

// The answer a handler gives. Content-Length is added unless the handler sets
// it; "Connection: close" is always added and the connection closed after it.
struct LoopbackResponse
{
    int status = 200;
    LoopbackHeaders headers;
    QByteArray body;
    // The raw answer (status line, headers and body) goes out in this many
    // separate writes this far apart, to exercise clients that must reassemble
    // it; the framing stays Content-Length, not chunked transfer coding.
    int chunks = 1;
    int chunkDelayMs = 20;

    static LoopbackResponse text(int status, const QByteArray &body,
                                 const QByteArray &contentType = "text/plain; charset=utf-8");
};

// A scriptable HTTP/1.1 server on 127.0.0.1 at a port the OS picks, plain or
// HTTPS, run by the test's own event loop (a synchronous client that waits in
// a local event loop on the same thread is served while it waits).
//
//     LoopbackHttpServer server;
//     QVERIFY(server.listen());                      // or listen(ca) for HTTPS
//     server.setHandler([](const LoopbackRequest &r) {
//         return LoopbackResponse::text(500, "<fault/>");
//     });
//     ... call the client on server.url("/soap") ...
//     QCOMPARE(server.requests().size(), 1);
//     QCOMPARE(server.requests()[0].header("SOAPAction"), QByteArray("x"));
//
// Every complete request is recorded, whatever the behaviour. Request bodies
// are read by Content-Length (chunked uploads are not understood).
//
// For a silent server, shorten the client's wait first, e.g.
// QWebClient::setDefaultTimeoutMs(150) for clients that other code creates.
// Plain-HTTP traffic meant for another machine can be caught too: make the
// server the application proxy (QNetworkProxy::setApplicationProxy); the
// request target is then the absolute URL.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,             // the handler's answer (default handler: 200, empty body)
        Silent,             // read the request, never answer, keep the connection
        CloseWithoutAnswer, // read the request, close the connection
        HeadersThenSilent   // send the status, the headers and half of the body, then nothing
    };
    using Handler = std::function<LoopbackResponse(const LoopbackRequest &)>;

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    bool listen();                                  // plain HTTP
    bool listen(const TestCertificateAuthority &ca); // HTTPS with the CA's server certificate
    quint16 port() const;
    bool isHttps() const { return m_https; }
    QString errorString() const;

    // "http://127.0.0.1:PORT" + path (https when listening with TLS).
    QString url(const QString &path = QStringLiteral("/"),
                const QString &host = QStringLiteral("127.0.0.1")) const;
    QByteArray urlUtf8(const QString &path = QStringLiteral("/")) const; // for 8-bit APIs

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    void setBehaviour(Behaviour behaviour) { m_behaviour = behaviour; }

    const QList<LoopbackRequest> &requests() const { return m_requests; }
    int connectionCount() const { return m_connections; }
    void clearRequests() { m_requests.clear(); }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    bool takeRequest(QByteArray &buffer, LoopbackRequest &request) const;
    void dispatch(QTcpSocket *socket, const LoopbackRequest &request);
    void writeInChunks(QTcpSocket *socket, const QByteArray &raw, int chunks, int delayMs);

    QTcpServer *m_server = nullptr;
    bool m_https = false;
    Handler m_handler;
    Behaviour m_behaviour = Behaviour::Answer;
    QList<LoopbackRequest> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_connections = 0;
};

#endif
