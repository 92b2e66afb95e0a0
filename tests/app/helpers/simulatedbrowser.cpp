/*
 * Catches the addresses the program opens and plays the client side of a raw HTTP exchange. Both
 * depend on the event loop of the calling thread: the client's socket signals fill answer and set
 * closed, while waitClosed() keeps events running so that a server on the same thread can reply.
 */
#include "simulatedbrowser.h"

#include <QDesktopServices>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

const char *const kSchemes[] = {"http", "https", "file"};

} // namespace

SimulatedBrowser::SimulatedBrowser(QObject *parent) : QObject(parent)
{
    // Qt calls the handler by its name, so openUrl must remain a slot taking one QUrl.
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

SimulatedBrowser::~SimulatedBrowser()
{
    // Handlers are process-wide; without this step the schemes would stay registered to this
    // object.
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void SimulatedBrowser::openUrl(const QUrl &url)
{
    // Recorded first, so the callback already finds the address in the list.
    opened.append(url);
    if (onOpen)
        onOpen(url);
}

RawHttpClient::RawHttpClient(QObject *parent) : QObject(parent), m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::connected, this, [this] { connected = true; });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { answer += m_socket->readAll(); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        // Bytes still in the socket are taken before closed ends the wait.
        answer += m_socket->readAll();
        closed = true;
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // A failed connection attempt never emits disconnected(), so without this the wait would
        // run to its timeout.
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            closed = true;
    });
}

void RawHttpClient::send(quint16 port, const QList<QByteArray> &pieces, int pauseMs)
{
    // With three pieces and a pause of 50 they go out 0, 50 and 100 ms after connecting. Each call
    // adds another handler, so use a new client for each exchange.
    connect(m_socket, &QTcpSocket::connected, this, [this, pieces, pauseMs] {
        int delay = 0;
        for (const QByteArray &piece : pieces) {
            QTimer::singleShot(delay, this, [this, piece] {
                // The server may have closed before a later piece is due.
                if (m_socket->state() == QAbstractSocket::ConnectedState)
                    m_socket->write(piece);
            });
            delay += pauseMs;
        }
    });
    m_socket->connectToHost(QHostAddress::LocalHost, port);
}

bool RawHttpClient::waitClosed(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!closed && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return closed;
}

QByteArray rawHttpExchange(quint16 port, const QByteArray &request, bool *closed)
{
    RawHttpClient client;
    client.send(port, {request});
    const bool done = client.waitClosed();
    if (closed)
        *closed = done;
    // After a timeout this is whatever had arrived; closed tells the two cases apart.
    return client.answer;
}
