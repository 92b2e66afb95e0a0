#ifndef WEBCLIENT_H
#define WEBCLIENT_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrlQuery>

#include <string>

class QDataStream;
class QFile;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkRequest;

// The one HTTP(S) client: an object serves one synchronous call. The call
// waits in a local event loop on the caller's thread until the reply ends or
// the time limit passes; other events of that thread go on being delivered
// meanwhile. A reply that has not finished by then is aborted and the call
// fails. Certificates are always verified, with TLS 1.2 or later.
//
// 8-bit text arguments are UTF-8; a null pointer counts as empty (for
// credentials, as "not given").
class FORMBASE_EXPORT QWebClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 20000;

    QWebClient(const char *url, bool multiPart = false);
    QWebClient(const char *url, const char *filePath, const char *fileName,
               const char *filePartName);
    ~QWebClient() override;

    bool useMultiPart() const;
    void addQueryItem(const char *name, const char *value);

    bool get(QString &reply, const char *credential, const char *scheme);
    bool get(QString &reply);
    bool post(QString &reply, const char *credential, const char *scheme);
    bool post(QString &reply, const char *credential);
    bool postByMultiPart(QString &reply, const char *partName, const QString &text);
    bool postSoapXML(const QByteArray &body, const QString &contentType, const char *user,
                     const char *password, std::string &response);
    bool postSoapXML(const std::string &body, const QString &contentType, const char *user,
                     const char *password, std::string &response);
    bool callSoapT2(const CString &soap, const std::string &attachment, QString &reply);
    int postAndExpectFileDownload(QDataStream *stream);
    bool getDownloadFile(const QString &filePath);

    // Certificate errors are never ignored, for any address.
    bool canIgnoreSslError() const { return false; }

    // Time limit of a call. New clients start from the process-wide default,
    // which tests shorten.
    void setTimeoutMs(int ms) { m_nTimeoutMs = ms; }
    int timeoutMs() const { return m_nTimeoutMs; }
    // The last call ended because no complete reply came within the limit.
    bool hasTimedOut() const { return m_bTimedOut; }
    const QString &lastError() const { return m_strLastError; }
    static void setDefaultTimeoutMs(int ms);
    static int defaultTimeoutMs();

private slots:
    void replyFinished(QNetworkReply *reply);

protected slots:
    void onError(QNetworkReply::NetworkError code);
    void onSslError(const QList<QSslError> &errors);
    void onUpdateProgress(qint64 read, qint64 total);

private:
    QString urlText() const;
    QNetworkRequest newRequest(const QString &url);
    void releaseManager();
    void setAuthorization(QNetworkRequest &request, const QByteArray &value);
    void setOptionalAuthorization(QNetworkRequest &request, const char *credential,
                                  const char *scheme);
    bool preparePostBody(QNetworkRequest &request, QByteArray &body, QFile *&file);
    QNetworkReply *sendPost(const QNetworkRequest &request, const QByteArray &body);
    bool waitForReply();
    bool judgeReply(QString &reply, bool scheduleDeletion);
    void noteError(const QString &text);

    QPointer<QNetworkAccessManager> m_pNetManager;
    QPointer<QNetworkReply> m_pNetReply;
    QUrlQuery m_urlQuery;
    QHttpMultiPart *m_multiPart = nullptr;
    std::string m_strUrl;
    QString m_strFilePath;
    QString m_strFileName;
    QString m_strFilePartName;
    bool m_bMultiPart = false;
    QDataStream *m_pDownloadStream = nullptr;
    QString m_strLastError;
    int m_nTimeoutMs;
    bool m_bTimedOut = false;
};

#endif
