#ifndef SIGVAULTSTANDIN_H
#define SIGVAULTSTANDIN_H

#include "loopbackhttpserver.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

class TestCertificateAuthority;

// A loopback stand-in for the Sigvault document-signing service, answering
// its requests the way the service does:
//
//   POST /api/user/login            form email, password -> {"access_token": ...}; 401 otherwise
//   POST /api/signature-requests    multipart, Basic -> {"message": ..., "sr_id": n} (e-signature)
//                                   or {"message": ...} (e-delivery); 401 / 422 on bad requests
//   POST /api/signature-requests/N  Bearer -> {"sr_id": N, "status": ..., "completed_at_utc": ...}
//   POST /api/filing                form, Basic -> {"id": n}; 401 / 422 on bad requests
//   POST /api/user/verify           form email, password, ... -> {"points": p, ...};
//                                   {"points": -1} for a wrong login
//
// Replies are JSON with status 200, 201 for what a call creates. Every
// request received, answered or not, is in calls() decoded and in server()
// as it came.
//
//     TestCertificateAuthority ca; ca.create(); ca.trustInDefaultConfiguration();
//     SigvaultStandIn sigvault;
//     QVERIFY(sigvault.listen(ca));
//     sigvault.addAccount({"a@b.ca", "secret", 12});
//     config.SigvaultServer = sigvault.baseUrl();
class SigvaultStandIn : public QObject
{
public:
    struct Account
    {
        QString email;
        QString password;
        int points = 0;
        QString subscription;       // sent when not empty
        QString subscriptionStatus; // sent when not empty
    };

    // One request as the service understood it.
    struct Call
    {
        QByteArray path;
        QByteArray authScheme;  // "Basic", "Bearer" or empty
        QString user;           // Basic: before the first ':' of the UTF-8 text
        QString secret;         // Basic: after it; Bearer: the token
        QList<QPair<QString, QString>> fields; // form fields or text parts, in order
        QString fileName;       // multipart file part
        QByteArray fileBytes;
        QString field(const QString &name) const; // first value; null when absent
        QStringList fieldNames() const;
    };

    struct SignatureRequest
    {
        QString status = QStringLiteral("pending");
        QString completedAtUtc; // null: the key is left out
    };

    explicit SigvaultStandIn(QObject *parent = nullptr);

    bool listen(const TestCertificateAuthority &ca); // HTTPS
    bool listenPlain();                               // HTTP, for address checks
    QString baseUrl() const;                          // scheme, host and port, no path

    void addAccount(const Account &account);
    void setSignatureRequest(int id, const SignatureRequest &request);
    int lastSignatureRequestId() const { return m_nextId - 1; }

    // Replaces the service's answer for a path (status and raw body) until
    // cleared; an empty path clears every replacement.
    void replaceAnswer(const QByteArray &path, int status, const QByteArray &body);
    void clearReplacements() { m_replacements.clear(); }
    void setSilent(bool silent);

    QList<Call> calls() const;
    void clearCalls();
    LoopbackHttpServer &server() { return m_server; }

    // The request signature ("msg1") the service expects for these values.
    static QString requestSignature(const QString &function, const QString &form, const QString &data,
                                    const QString &agreedText);

private:
    LoopbackResponse answer(const LoopbackRequest &request);
    LoopbackResponse login(const Call &call);
    LoopbackResponse signatureRequest(const Call &call);
    LoopbackResponse statusQuery(const QByteArray &path, const Call &call);
    LoopbackResponse filingReport(const Call &call);
    LoopbackResponse verify(const Call &call);
    const Account *basicAccount(const Call &call) const;

    LoopbackHttpServer m_server;
    QList<Account> m_accounts;
    QSet<QString> m_tokens;
    QHash<int, SignatureRequest> m_signatureRequests;
    QHash<QByteArray, QPair<int, QByteArray>> m_replacements;
    int m_nextId = 57;
    int m_nextFiling = 1;
};

#endif
