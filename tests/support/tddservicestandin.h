#ifndef TDDSERVICESTANDIN_H
#define TDDSERVICESTANDIN_H

#include "loopbackhttpserver.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class TestCertificateAuthority;

// A stand-in for the CRA auto-fill (tax data delivery) service, its sign-in
// page and the maker's NOA conversion service, on one HTTPS loopback server.
//
//     TddServiceStandIn cra;
//     QVERIFY(cra.listen(ca));
//     // point the program's service, sign-in and NOA hosts at cra.host()
//     QUrl url = ...;                          // the address the program opened
//     QByteArray t = cra.signIn(url, &why);    // what the CRA puts on the callback
//
// SOAP requests are checked as the service would: the WS-Security user name
// and PasswordDigest against the key, a fresh nonce per request, and each
// token against the one the previous step issued. A request that fails a
// check gets a SOAP fault (HTTP 500) and is noted in securityErrors.
class TddServiceStandIn : public QObject
{
    Q_OBJECT
public:
    struct AvailableReturn
    {
        QString taxYearEnd;
        QString hourMinute;
        QString statusTypeCode;
        QString statusDate;
    };
    struct AvailableNoa
    {
        QString taxYearEnd;
        QString archiveId;
    };
    // What a GetCorporationData request asked for.
    struct CorporationRequest
    {
        QString token;
        QString t2Balances;
        QString accountBalances;
        QString bnData;
        QString returnTaxYearEnd; // empty without an AvailableReturns block
        QString noaTaxYearEnd;    // empty without an AvailableNOAs block
        QString noaArchiveId;
    };

    explicit TddServiceStandIn(QObject *parent = nullptr);

    bool listen(const TestCertificateAuthority &ca);
    // "127.0.0.1:PORT", to use as a host setting.
    QString host() const;
    LoopbackHttpServer &http() { return m_http; }

    static QString servicePath(const QString &release = QStringLiteral("202205"));
    static QString noaPath() { return QStringLiteral("/qvnoaserv/QvNOAServ"); }

    // What the program must send.
    QString serviceKey = QStringLiteral("0123456789abcdef0123456789ABCDEF");
    QString userName = QStringLiteral("QV17");
    QString signInPath = QStringLiteral("/ebci/awsc/tdd/certtest/auth/start");
    QString release = QStringLiteral("202205");

    // Scripted answers. A return code set here replaces the operation's
    // normal one ("StageTDDT2", "GetTDDAccessToken", "GetDataChoices",
    // "GetCorporationData"); the text "<none>" leaves the element out.
    QHash<QString, QString> returnCodes;
    QList<AvailableReturn> returns;
    QList<AvailableNoa> noas;
    QByteArray corFile = "T2 return file\nline 2\n";
    // The business number the reply names; the staged one when empty.
    QString replyBusinessNumber;
    QByteArray noaHtml = "<html><body>Notice of assessment</body></html>";

    // What it saw.
    QStringList operations;
    QStringList securityErrors;
    QList<QByteArray> nonces;
    QStringList digests;
    QString stagedBusinessNumber;
    QString stageToken;
    QString callbackToken;
    QString accessToken;
    QList<CorporationRequest> corporationRequests;
    QList<QMap<QString, QByteArray>> noaConversions; // form fields of each
    QStringList noaXmlErrors;                         // NOA texts that were not namespace-well-formed XML

    // The sign-in page: checks the authorisation address (spID, timestamp,
    // auth, key, staged token, language, release) and returns the token for
    // the browser's callback; empty, with the reason, when refused.
    QByteArray signIn(const QUrl &authorizeUrl, QString *why = nullptr);

    // Key parameter of an authorisation address, computed here with Qt's HMAC.
    QByteArray expectedKey(const QString &signInHost, const QByteArray &timestamp) const;

    // Whole SOAP replies, for tests that hand them to the program directly.
    static QByteArray envelope(const QByteArray &body);
    QByteArray corporationDataReply(const CorporationRequest &request) const;

private:
    LoopbackResponse handle(const LoopbackRequest &request);
    LoopbackResponse soap(const LoopbackRequest &request);
    LoopbackResponse noaConversion(const LoopbackRequest &request);
    bool checkSecurity(const QMap<QString, QString> &fields);
    QString returnCode(const QString &operation, const QString &normal) const;
    static LoopbackResponse fault(const QString &text);

    LoopbackHttpServer m_http;
    int m_tokenSerial = 0;
};

#endif
