#ifndef SERVERSOCKET_H
#define SERVERSOCKET_H

#include "formbase_global.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A TCP server on 127.0.0.1. Each read on a connection emits everything
// received on it since it was accepted; the owner answers on the socket.
// Any local process can connect, so a connection is closed when it sends more
// than kMaxConnectionBytes or stays idle longer than the idle limit.
class FORMBASE_EXPORT QServerSocket : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxConnectionBytes = 64 * 1024;
    static constexpr int kDefaultIdleTimeoutMs = 30000;

    explicit QServerSocket(int port, QObject *parent = nullptr);
    ~QServerSocket() override;

    void close();
    QString errorString() const;
    // The port listened on; the one the system chose when constructed with 0.
    quint16 serverPort() const;

    // Applies to connections accepted from now on.
    void setIdleTimeoutMs(int ms) { m_nIdleTimeoutMs = ms; }

signals:
    void dataReceived(QTcpSocket *socket, QByteArray data);

private slots:
    void newConnection();
    void disconnected();
    void readyRead();

private:
    void dropConnection(QTcpSocket *socket, const char *reason);

    int m_nPort;
    QTcpServer *m_pServer;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_nIdleTimeoutMs = kDefaultIdleTimeoutMs;
};

// Connects to a host and sends length-prefixed messages.
class FORMBASE_EXPORT QClientSocket : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 1024;
    static constexpr int kWaitMs = 30000;

    explicit QClientSocket(QObject *parent = nullptr);
    ~QClientSocket() override;

public slots:
    bool connectToHost(const QString &hostName);
    bool writeData(const QByteArray &data);

private:
    QTcpSocket *m_pSocket;
};

#endif
