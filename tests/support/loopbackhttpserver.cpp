/*
 * Serves HTTP/1.1 on the loopback interface from the test's event loop, plain or over TLS. Each
 * accepted socket has a buffer in which incoming bytes gather until a whole request can be cut off
 * the front. That request is recorded first, and then the behaviour setting decides whether the
 * handler's answer goes out whole, by half or not at all. Signals and timers drive all of it, so a
 * waiting client must let the event loop run.
 */
#include "loopbackhttpserver.h"

#include "testcertificateauthority.h"

#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Hands out QSslSocket connections that start their server handshake at once,
// or plain sockets without a configuration.
class LoopbackTcpServer : public QTcpServer
{
public:
    explicit LoopbackTcpServer(QObject *parent) : QTcpServer(parent) {}
    void setTls(const QSslConfiguration &config)
    {
        m_tls = true;
        m_config = config;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_tls) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSslConfiguration(m_config);
        // The socket is queued before its handshake starts. Its readyRead later delivers decrypted
        // bytes, so requests are parsed the same way with and without TLS.
        addPendingConnection(socket);
        socket->startServerEncryption();
    }

private:
    bool m_tls = false;
    QSslConfiguration m_config;
};

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Other codes, such as 405 or 422, still get a well-formed status line with this filler.
    default: return "Status";
    }
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray LoopbackRequest::path() const
{
    const int q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

QByteArray LoopbackRequest::query() const
{
    const int q = target.indexOf('?');
    return q < 0 ? QByteArray() : target.mid(q + 1);
}

bool LoopbackRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (sameName(h.first, name))
            return true;
    return false;
}

QByteArray LoopbackRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (sameName(h.first, name))
            return h.second;
    return QByteArray();
}

LoopbackResponse LoopbackResponse::text(int status, const QByteArray &body,
                                        const QByteArray &contentType)
{
    LoopbackResponse r;
    r.status = status;
    r.body = body;
    r.headers.append({"Content-Type", contentType});
    return r;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent)
{
    auto *server = new LoopbackTcpServer(this);
    m_server = server;
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool LoopbackHttpServer::listen(const TestCertificateAuthority &ca)
{
    // TLS is switched on before listening, so no connection can be accepted as a plain one first.
    // The cast holds because the constructor creates this type.
    static_cast<LoopbackTcpServer *>(m_server)->setTls(ca.serverConfiguration());
    m_https = true;
    return listen();
}

quint16 LoopbackHttpServer::port() const
{
    return m_server->serverPort();
}

QString LoopbackHttpServer::errorString() const
{
    return m_server->errorString();
}

QString LoopbackHttpServer::url(const QString &path, const QString &host) const
{
    // The path goes in last, so that percent escapes in it, such as "%20", are not taken for place
    // markers by a further arg().
    return QStringLiteral("%1://%2:%3%4")
        .arg(m_https ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(port())
        .arg(path);
}

QByteArray LoopbackHttpServer::urlUtf8(const QString &path) const
{
    return url(path).toUtf8();
}

void LoopbackHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Dropping the buffer tells onReadyRead() that the socket is gone. Deletion is
            // deferred because the socket is still emitting this signal.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    it->append(socket->readAll());
    LoopbackRequest request;
    // One read may bring several requests or only part of one; an incomplete rest stays buffered
    // until the next readyRead.
    while (takeRequest(*it, request)) {
        m_requests.append(request);
        dispatch(socket, request);
        // Answering can close the socket, whose disconnected handler removes the buffer, so the
        // iterator from before the call may be stale.
        it = m_buffers.find(socket);
        if (it == m_buffers.end())
            return;
    }
}

// Cuts one complete request off the front of the buffer. Until head and body have both arrived it
// returns false and leaves buffer and request untouched, so the caller can try again with more
// bytes.
bool LoopbackHttpServer::takeRequest(QByteArray &buffer, LoopbackRequest &request) const
{
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    LoopbackRequest r;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    r.method = first.value(0);
    r.target = first.value(1);
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        r.headers.append({name, value});
        if (sameName(name, "Content-Length"))
            length = value.toLongLong();
    }
    // A head of 60 bytes, the 4 separator bytes and a Content-Length of 10 need 74 bytes. Without
    // that header the body counts as empty.
    const qint64 total = headEnd + 4 + length;
    if (buffer.size() < total)
        return false;
    r.body = buffer.mid(headEnd + 4, int(length));
    buffer.remove(0, int(total));
    request = r;
    return true;
}

void LoopbackHttpServer::dispatch(QTcpSocket *socket, const LoopbackRequest &request)
{
    switch (m_behaviour) {
    case Behaviour::Silent:
        return;
    case Behaviour::CloseWithoutAnswer:
        socket->disconnectFromHost();
        return;
    case Behaviour::Answer:
    case Behaviour::HeadersThenSilent:
        break;
    }

    const LoopbackResponse response = m_handler ? m_handler(request) : LoopbackResponse();
    QByteArray raw = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                     + reasonPhrase(response.status) + "\r\n";
    bool hasLength = false;
    for (const auto &h : response.headers) {
        raw += h.first + ": " + h.second + "\r\n";
        hasLength = hasLength || sameName(h.first, "Content-Length");
    }
    if (!hasLength)
        raw += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    raw += "Connection: close\r\n\r\n";

    if (m_behaviour == Behaviour::HeadersThenSilent) {
        // Content-Length still states the full size, so the client keeps waiting: of a 9-byte body
        // it gets 4.
        socket->write(raw + response.body.left(response.body.size() / 2));
        return;
    }
    writeInChunks(socket, raw + response.body, response.chunks, response.chunkDelayMs);
}

void LoopbackHttpServer::writeInChunks(QTcpSocket *socket, const QByteArray &raw, int chunks,
                                       int delayMs)
{
    // The count is kept between 1 and the number of bytes, and the step is rounded up so that the
    // pieces cover everything. 10 bytes in 4 chunks go out as 3, 3, 3 and 1; 5 bytes in 4 chunks
    // as 2, 2, 1 and an empty piece, which still closes the connection.
    chunks = qBound(1, chunks, qMax(1, raw.size()));
    const int step = (raw.size() + chunks - 1) / chunks;
    QPointer<QTcpSocket> guard(socket);
    for (int i = 0; i < chunks; ++i) {
        const QByteArray part = raw.mid(i * step, step);
        const bool last = i == chunks - 1;
        auto send = [guard, part, last] {
            if (!guard)
                return;
            guard->write(part);
            guard->flush();
            // disconnectFromHost() lets bytes still waiting go out before it closes.
            if (last)
                guard->disconnectFromHost();
        };
        // Delays count from this call: at 20 ms the pieces leave after 0, 20 and 40 ms. Destroying
        // the socket cancels its timers.
        if (i == 0)
            send();
        else
            QTimer::singleShot(i * delayMs, socket, send);
    }
}
