/*
 * Receives the browser's return from the CRA sign-in on a local port and passes its token to the
 * service. dataReceived waits for a whole request head; handleRequest then takes a callback only
 * while one is expected, stores the token, answers and starts the thread that fetches the data.
 * The process has one server, lent to the dialog that last called instance(), and stop() ends both
 * the listening and the waiting.
 */
#include "autofill/tddhttpserver.h"

#include "autofill/tddthreads.h"
#include "net/serversocket.h"
#include "shell/tabwndapp.h"
#include "util/templateengine.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <atomic>

namespace {

TddHttpServer *g_server = nullptr;
std::atomic<int> g_listenPort{TddHttpServer::kDefaultPort};

const char kAnsweredProperty[] = "tddAnswered";
const char kHelloText[] = "Hello from Quorvin 2026.2";
const char kLogoutText[] = "You have logged out of CRA secure session!";
const char kRefusedText[] = "Quorvin 2026.2 is not waiting for a CRA sign-in. Please start the auto-fill again "
                            "from Quorvin.";
const char kTooLargeText[] = "The request is too large.";

// End of the request head, or -1 while it is still coming.
int headEnd(const QByteArray &request)
{
    // Lines ended by a bare line feed are accepted too.
    const int crlf = request.indexOf("\r\n\r\n");
    return crlf >= 0 ? crlf : request.indexOf("\n\n");
}

struct RequestLine
{
    QByteArray method;
    QByteArray path;
    QByteArray query;
    QByteArray version;
    bool wellFormed = false;
};

RequestLine readRequestLine(const QByteArray &request)
{
    RequestLine line;
    int end = request.indexOf('\n');
    QByteArray first = request.left(end < 0 ? request.size() : end);
    if (first.endsWith('\r'))
        first.chop(1);
    const QList<QByteArray> parts = first.split(' ');
    // The split is at single spaces, so a doubled space makes a fourth part. The line then comes
    // back with an empty path, which matches no callback.
    if (parts.size() != 3)
        return line;
    line.method = parts.at(0);
    const QByteArray &target = parts.at(1);
    // "/t2data?t=abc" gives the path "/t2data" and the query "t=abc"; without a question mark the
    // query is empty.
    const int q = target.indexOf('?');
    line.path = q < 0 ? target : target.left(q);
    line.query = q < 0 ? QByteArray() : target.mid(q + 1);
    line.version = parts.at(2);
    // sizeof counts the closing zero, so the prefix is 5 characters long and kMaxVersionLength
    // limits what follows it.
    line.wellFormed = line.version.startsWith("HTTP/")
                      && line.version.size() <= int(sizeof("HTTP/") - 1) + TddHttpServer::kMaxVersionLength;
    return line;
}

} // namespace

TddHttpServer *TddHttpServer::instance(QSqlDatabase *db, TddProgressSink *dialog)
{
    if (!g_server) {
        g_server = new TddHttpServer(db);
        // Registered once, with the creation, so the server is deleted while the Qt application
        // shuts down and not after it.
        qAddPostRoutine(&TddHttpServer::destroyInstance);
    }
    // Later calls return the same server and change only the owner and the sink; db counts in the
    // first call alone.
    g_server->m_owner = dialog;
    g_server->m_service.setProgressSink(dialog);
    return g_server;
}

TddHttpServer *TddHttpServer::existingInstance()
{
    return g_server;
}

void TddHttpServer::destroyInstance()
{
    delete g_server;
    g_server = nullptr;
}

void TddHttpServer::setListenPort(int port)
{
    g_listenPort.store(port);
}

int TddHttpServer::listenPort()
{
    return g_listenPort.load();
}

TddHttpServer::TddHttpServer(QSqlDatabase *db) : m_service(db), m_log(1) {}

TddHttpServer::~TddHttpServer()
{
    // The port closes first, so no request can start another thread during the wait below.
    stop();
    m_service.setProgressSink(nullptr);
    // The threads work on the service member.
    waitForTddThreads();
}

void TddHttpServer::start(int port)
{
    stop();
    try {
        m_socket = new QServerSocket(port, this);
        connect(m_socket, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
        m_log.write(QStringLiteral("http server up\n"));
    } catch (...) {
        // Callers learn of the failure through isListening(), not by an exception.
        m_socket = nullptr;
    }
}

void TddHttpServer::stop()
{
    // Cleared even without a socket; as start() comes through here too, a new start never expects
    // a callback yet.
    m_expecting = false;
    if (!m_socket)
        return;
    m_log.write(QStringLiteral("http server down\n"));
    m_socket->close();
    delete m_socket;
    m_socket = nullptr;
}

bool TddHttpServer::isListening() const
{
    // The socket object can exist without having got its port, which shows as port 0.
    return m_socket && m_socket->serverPort() != 0;
}

quint16 TddHttpServer::serverPort() const
{
    return m_socket ? m_socket->serverPort() : 0;
}

void TddHttpServer::detach(TddProgressSink *dialog)
{
    // A later dialog may have taken over, and its ownership must stay.
    if (m_owner == dialog)
        m_owner = nullptr;
    m_service.clearProgressSink(dialog);
}

void TddHttpServer::dataReceived(QTcpSocket *socket, QByteArray arrData)
{
    // More data can arrive on a connection already answered; the mark on the socket keeps it from
    // being handled twice.
    if (!socket || socket->property(kAnsweredProperty).toBool())
        return;
    // Checked before the head is complete, so a head that never ends is cut off at the limit.
    if (arrData.size() > kMaxRequestBytes) {
        m_log.write(QStringLiteral("request refused, too large\n"));
        answer(socket, "413 Payload Too Large", "text/plain", kTooLargeText);
        return;
    }
    // Each read reports everything so far; the request is handled once whole.
    if (headEnd(arrData) < 0)
        return;
    try {
        handleRequest(socket, arrData);
    } catch (...) {
        m_service.reportProgress(TddWebService::kProgressError);
    }
}

void TddHttpServer::handleRequest(QTcpSocket *socket, const QByteArray &request)
{
    // Codes are published only for a download that waits: a later request
    // must not hide the codes of the steps that follow.
    const bool waiting = m_expecting;
    if (waiting)
        m_service.reportProgress(25);

    const RequestLine line = readRequestLine(request);
    const bool callback = line.path == "/t2data" || line.path == "/qvnoa";
    // The refusal leaves m_expecting as it is, so after a request with another method the proper
    // GET can still come.
    if (callback && (!waiting || line.method != "GET")) {
        m_log.write(QStringLiteral("callback refused\n"));
        answer(socket, "403 Forbidden", "text/plain", kRefusedText);
        return;
    }

    bool usable = false;
    if (callback) {
        m_service.reportProgress(30);
        QByteArray token;
        // The limit applies to what follows "t=": a query of 12 characters holds a token of 10. A
        // query in another form leaves the token empty.
        if (line.wellFormed && line.query.startsWith("t=") && line.query.size() - 2 <= kMaxTokenLength)
            token = line.query.mid(2);
        // setCallbackToken() returns zero for a token it takes, hence the negation.
        usable = !m_service.setCallbackToken(token.constData());
        // The log gets one asterisk for each character, so it shows the length of the token but
        // not the token.
        if (usable)
            m_log.write(QStringLiteral("t=%1\n").arg(QString(int(m_service.callbackToken().size()), QLatin1Char('*'))));
    }
    if (waiting)
        m_service.reportProgress(40);

    if (usable) {
        // One usable token ends the waiting, so reloading the page is refused instead of starting
        // a second download. An unusable one leaves it on for another try.
        m_expecting = false;
        answer(socket, "200 OK", "text/html", callbackPage());
        startTddThread(new ThreadTDDGetData(&m_service));
    } else {
        answer(socket, "200 OK", "text/plain", line.path == "/logout" ? kLogoutText : kHelloText);
    }
}

void TddHttpServer::answer(QTcpSocket *socket, const QByteArray &status, const QByteArray &contentType,
                           const QByteArray &body)
{
    QByteArray raw = "HTTP/1.0 " + status + "\n";
    raw += "Content-Type: " + contentType + "\n";
    // The second line feed is the blank line that ends the head; the length counts the bytes of
    // the body alone.
    raw += "Content-Length: " + QByteArray::number(body.size()) + "\n\n";
    raw += body;
    // Marked before writing, so dataReceived ignores whatever arrives from here on.
    socket->setProperty(kAnsweredProperty, true);
    socket->write(raw);
    socket->flush();
    socket->disconnectFromHost();
}

QByteArray TddHttpServer::callbackPage() const
{
    const TabWndApp *app = GetTabWndApp();
    TemplateValues values;
    values["crajsurl"] = app ? app->config.TDDScriptURL : CString();
    std::string page;
    processTemplatePartInString(page, CString(":/tdd/tdd/tdd_logouthtml.xmt"), values, XMLESCAPE_DEFAULT);
    return QByteArray(page.data(), int(page.size()));
}
