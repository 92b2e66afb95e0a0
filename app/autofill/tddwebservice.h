#ifndef TDDWEBSERVICE_H
#define TDDWEBSERVICE_H

#include "core/cstring.h"
#include "util/templateengine.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <string>

class QSqlDatabase;

// Receives the progress of a download (the progress dialog). Called from the
// worker threads and the GUI thread, never after the service has let go of it.
class TddProgressSink
{
public:
    virtual ~TddProgressSink();
    virtual bool acceptsProgress() const = 0;
    virtual void setProgressStep(int code) = 0;
    // An error the user should read in place of the general one; publishes 1000.
    virtual void setProgressFailure(const QString &text) = 0;
    virtual QString downloadBusinessNumber() const = 0;
};

struct TddTokenResponse
{
    CString returnCode;
    std::string token;
};

// Client of the CRA auto-fill (tax data delivery) service: stage, sign-in
// address, access token and data choices, corporation data, and the reading
// of the reply into files and rows. One for the program.
//
// The tokens, the reply and the release are shared between the worker
// threads and the GUI thread and are only touched under m_mutex; the sink
// pointer is guarded by its own lock, held while a code is delivered, so a
// dialog that clears it is never called afterwards.
class TddWebService
{
public:
    enum { kProgressError = 1000 };
    enum { kNonceBytes = 16 };

    explicit TddWebService(QSqlDatabase *db);
    virtual ~TddWebService();
    TddWebService(const TddWebService &) = delete;
    TddWebService &operator=(const TddWebService &) = delete;

    void setRelease(const char *release, short kind);
    QString release() const;

    bool isBusy() const { return m_busy.load(); }
    void setBusy() { m_busy.store(true); }
    void clearBusy() { m_busy.store(false); }
    // Sets the flag unless it was set already; true when this call set it.
    bool trySetBusy();

    // 0 when delivered, 1 without an enabled sink.
    int reportProgress(int code);
    int reportFailure(const QString &text);
    void setProgressSink(TddProgressSink *sink);
    // Only when it is the current sink; returns once no thread is inside it.
    void clearProgressSink(TddProgressSink *sink);
    bool hasProgressSink() const;

    int StageRequest();
    int makeAuthorizeUrl();
    // True when the decoded token is too short to use.
    bool setCallbackToken(const char *t);
    int getAccessAndChoices();
    int GetTDDAccessToken();
    int GetDataChoices();
    int GetCorporationData(bool getT2Return, int t2ReturnIndex, bool getT2Balances, bool getAccountBalances,
                           bool getBNData, bool getNOA, int noaIndex);
    int parseReceivedData(const QString &noaTaxYearEnd);
    int ParseCorporationData(const QString &reply, const QString &noaTaxYearEnd);

    void getCredentials(QString &userName, CString &serviceKey) const;
    // Auto-fill needs the service key of the current mode.
    static bool hasServiceKey();
    static QString missingServiceKeyText();
    enum { kNoServiceKey = -1 };
    // 0, or the template function's failure; kNoServiceKey without a key.
    int buildRequest(const char *templatePath, TemplateValues variables, const std::string &token,
                     std::string &request);
    int buildStageRequest(std::string &request);
    void makeKeyParam(std::string &key, const std::string &time, const std::string &auth,
                      const std::string &language, const std::string &tokenAndRelease) const;
    int postRequest(const std::string &request, std::string &reply);
    static int parseTokenResponse(const std::string &reply, const char *responseName, const char *tokenName,
                                  TddTokenResponse &out);
    int parseDataChoices(const std::string &reply, CString &returnCode);

    // The authorisation address; with a null stamp the current time.
    QByteArray authorizeUrl(qint64 secondsSinceEpoch = -1) const;

    std::string token() const;
    std::string callbackToken() const;
    QString reply() const;
    QSqlDatabase *database() const { return m_db; }

    // The pause before the reply is read (2000 ms); tests shorten it.
    static void setReadPauseMs(int ms);

private:
    // Builds and posts a request that carries one token: 0, -10 when it
    // cannot be built, or the post's failure negated.
    int postTokenRequest(const char *templatePath, const std::string &token, int postingCode, int answeredCode,
                         std::string &reply);
    void openInBrowser(const QByteArray &url);
    void setToken(const std::string &token);

    mutable QMutex m_mutex;
    std::atomic<bool> m_busy{false};
    std::string m_token;          // guarded by m_mutex
    std::string m_callbackToken;  // guarded by m_mutex
    QString m_reply;              // guarded by m_mutex
    mutable QMutex m_sinkMutex;
    TddProgressSink *m_sink = nullptr; // guarded by m_sinkMutex
    QSqlDatabase *m_db;
    short m_kind = 1;             // guarded by m_mutex
    QString m_release;            // guarded by m_mutex
    // Lives on the thread that made the service (the GUI thread): browser
    // calls are queued to it.
    QObject m_guiContext;
};

// WS-Security UsernameToken PasswordDigest: Base64(SHA-1(nonce + created + key)).
QString makePasswordDigest(const CString &serviceKey, const CString &created, const QByteArray &nonce);
// RFC 2104 HMAC over SHA-256; out receives 32 bytes.
void HmacSha256(const unsigned char *message, size_t messageLength, const unsigned char *key, size_t keyLength,
                unsigned char out[32]);
// Passwords, tokens and social insurance numbers replaced by asterisks, for logs.
QString maskSecrets(const QString &xml);

#endif
