/*
 * Accepts loopback TCP connections, gathers what each one sends and passes the accumulated bytes
 * to the owner by signal; a small client counterpart connects and sends messages with blocking
 * waits. A connection has an entry in m_buffers from acceptance until it disconnects or is
 * dropped, and the handlers take a missing entry to mean that it is no longer served. An idle
 * timer, a child of its socket, restarts on traffic in either direction and drops the connection
 * when it runs out.
 */
#include "net/serversocket.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace {

const char kIdleTimerName[] = "idleTimer";

// Finding the timer by object name among the socket's children avoids a second map to keep in step
// with m_buffers.
QTimer *idleTimer(QTcpSocket *socket)
{
    return socket->findChild<QTimer *>(QLatin1String(kIdleTimerName),
                                       Qt::FindDirectChildrenOnly);
}

} // namespace

QServerSocket::QServerSocket(int port, QObject *parent)
    : QObject(parent), m_nPort(port), m_pServer(new QTcpServer(this))
{
    connect(m_pServer, &QTcpServer::newConnection, this, &QServerSocket::newConnection);
    const bool listening = m_pServer->listen(QHostAddress::LocalHost, quint16(m_nPort));
    qInfo() << "port:" << m_nPort << " Listening:" << (listening ? "succ" : "fail");
    if (listening)
        qInfo() << "Listening: succ";
    else
        qCritical() << "Listening failed! Reason:" << m_pServer->errorString();
}

QServerSocket::~QServerSocket() = default;

void QServerSocket::close()
{
    m_pServer->close();
}

QString QServerSocket::errorString() const
{
    return m_pServer->errorString();
}

quint16 QServerSocket::serverPort() const
{
    return m_pServer->serverPort();
}

void QServerSocket::newConnection()
{
    // Several connections may be waiting when the signal arrives, so the queue is emptied.
    while (QTcpSocket *socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, &QServerSocket::readyRead);
        connect(socket, &QTcpSocket::disconnected, this, &QServerSocket::disconnected);
        m_buffers.insert(socket, QByteArray());

        auto *idle = new QTimer(socket);
        idle->setObjectName(QLatin1String(kIdleTimerName));
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this,
                [this, socket] { dropConnection(socket, "idle connection closed"); });
        // The owner's answer counts as activity too.
        connect(socket, &QTcpSocket::bytesWritten, idle, [idle] { idle->start(); });
        // This call fixes the interval; the later start() calls have no argument and reuse it.
        idle->start(m_nIdleTimeoutMs);
    }
}

void QServerSocket::readyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end())
        return;
    while (socket->bytesAvailable() > 0) {
        // Checked before reading, so excess bytes are never stored: with 65000 bytes held, 536
        // more are accepted and 537 close the connection.
        if (it->size() + socket->bytesAvailable() > kMaxConnectionBytes) {
            dropConnection(socket, "connection closed, more than 64 KB received");
            return;
        }
        it->append(socket->readAll());
    }
    if (QTimer *idle = idleTimer(socket))
        idle->start();
    // A copy is emitted because a slot may close the socket, which removes the map entry and
    // leaves the iterator invalid.
    const QByteArray received = *it;
    emit dataReceived(socket, received);
}

void QServerSocket::disconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    socket->deleteLater();
    m_buffers.remove(socket);
}

void QServerSocket::dropConnection(QTcpSocket *socket, const char *reason)
{
    if (!m_buffers.contains(socket))
        return;
    qInfo() << "port:" << m_nPort << reason;
    // The entry and the signal connections go before abort(), which can emit disconnected and
    // would otherwise run the normal clean-up for the same socket too.
    m_buffers.remove(socket);
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

QClientSocket::QClientSocket(QObject *parent) : QObject(parent), m_pSocket(new QTcpSocket(this))
{
}

QClientSocket::~QClientSocket() = default;

bool QClientSocket::connectToHost(const QString &hostName)
{
    m_pSocket->connectToHost(hostName, kPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return m_pSocket->waitForConnected(kWaitMs);
}

bool QClientSocket::writeData(const QByteArray &data)
{
    if (m_pSocket->state() != QAbstractSocket::ConnectedState)
        return false;
    char length[4];
    // The prefix counts the data without itself: 5 bytes of data are preceded by 00 00 00 05.
    qToBigEndian<qint32>(qint32(data.size()), length);
    m_pSocket->write(length, sizeof length);
    m_pSocket->write(data);
    return m_pSocket->waitForBytesWritten(kWaitMs);
}
