#ifndef SIMULATEDBROWSER_H
#define SIMULATEDBROWSER_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

class QTcpSocket;

// Stands in for the user's web browser: while it lives, every http, https
// and file address the program opens with QDesktopServices comes here.
class SimulatedBrowser : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedBrowser(QObject *parent = nullptr);
    ~SimulatedBrowser() override;

    QList<QUrl> opened;
    // Runs for each address opened, on the GUI thread.
    std::function<void(const QUrl &)> onOpen;

public slots:
    void openUrl(const QUrl &url);
};

// One raw HTTP exchange with a loopback server on this thread: sends the
// bytes (in pieces this far apart when given several) and collects the answer
// until the server closes.
class RawHttpClient : public QObject
{
    Q_OBJECT
public:
    explicit RawHttpClient(QObject *parent = nullptr);

    void send(quint16 port, const QList<QByteArray> &pieces, int pauseMs = 50);
    // Runs the event loop until the server closed or the time is up.
    bool waitClosed(int timeoutMs = 5000);

    QByteArray answer;
    bool connected = false;
    bool closed = false;

private:
    QTcpSocket *m_socket;
};

// Sends the request and waits for the whole answer.
QByteArray rawHttpExchange(quint16 port, const QByteArray &request, bool *closed = nullptr);

#endif
