#ifndef TDDHTTPSERVER_H
#define TDDHTTPSERVER_H

#include "autofill/tddlog.h"
#include "autofill/tddwebservice.h"

#include <QByteArray>
#include <QObject>

class QServerSocket;
class QSqlDatabase;
class QTcpSocket;

// The loopback HTTP server that receives the browser's return from the CRA
// sign-in, and the owner of the program's one TddWebService.
//
// Any local program can reach the port, so a callback is taken only while a
// download waits for one (expectCallback), only once, only as a GET of the
// exact path; every request is capped, answered and closed.
class TddHttpServer : public QObject
{
    Q_OBJECT
public:
    enum { kDefaultPort = 16236, kMaxRequestBytes = 4096, kMaxTokenLength = 2048, kMaxVersionLength = 8 };

    // Creates the server on first use; makes the dialog the owner and the
    // service's progress sink.
    static TddHttpServer *instance(QSqlDatabase *db, TddProgressSink *dialog);
    // Null before the first instance call.
    static TddHttpServer *existingInstance();
    // Stops the server, waits for the auto-fill threads and destroys it
    // (at the end of the run).
    static void destroyInstance();

    // The port the progress dialog starts the server on (tests use 0).
    static void setListenPort(int port);
    static int listenPort();

    void start(int port);
    void stop();
    bool isRunning() const { return m_socket != nullptr; }
    // False when the port could not be taken.
    bool isListening() const;
    quint16 serverPort() const;

    void expectCallback() { m_expecting = true; }
    bool isExpectingCallback() const { return m_expecting; }

    // Clears the owner and the progress sink when they are this dialog.
    void detach(TddProgressSink *dialog);
    bool isOwnedBy(const TddProgressSink *dialog) const { return m_owner == dialog; }

    TddWebService &service() { return m_service; }

public slots:
    void dataReceived(QTcpSocket *socket, QByteArray arrData);

private:
    explicit TddHttpServer(QSqlDatabase *db);
    ~TddHttpServer() override;

    void handleRequest(QTcpSocket *socket, const QByteArray &request);
    void answer(QTcpSocket *socket, const QByteArray &status, const QByteArray &contentType,
                const QByteArray &body);
    QByteArray callbackPage() const;

    TddWebService m_service;
    TddLog m_log;
    QServerSocket *m_socket = nullptr;
    TddProgressSink *m_owner = nullptr;
    bool m_expecting = false;
};

#endif
