/*
 * Performs HTTP requests synchronously: a request method builds the request, starts it, waits in a
 * local event loop and turns the outcome into a return value and an error text. newRequest comes
 * first, because it creates the manager that sends the request; credentials and body are added
 * next, and waitForReply or judgeReply settles the result. Query items and multipart parts gather
 * in members, so they must be added before the call that sends them. The manager and the reply are
 * held in guarded pointers, which become null if the object is deleted while the loop runs.
 */
#include "net/webclient.h"

#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace {

const char kFormBoundary[] = "----WebKitFormBoundary7MA4YWxkTrZu0gW";
const char kRelatedBoundary[] = "MULTI-PARTS-FORM-DATA-BOUNDARY";
const char kHandBuiltBoundary[] = "AaB03x";
const char kSoapAction[] = "testest";
const char kBearerUser[] = "authorization_bearer";

// Atomic, so one thread may change the default while another constructs a client. A client copies
// the value at construction and is not affected by later changes.
std::atomic<int> g_defaultTimeoutMs{QWebClient::kDefaultTimeoutMs};

// A null text is an empty one, never a null QString ("name" and "name=" differ
// in a query).
QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString(QLatin1String(""));
}

// The reply text stops at the first zero byte of the body.
QString replyText(const QByteArray &body)
{
    const int zero = body.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? body : body.left(zero));
}

// Credentials travel only encrypted, except to this machine (loopback
// services and tests).
bool mayCarryCredentials(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || QHostAddress(host).isLoopback();
}

} // namespace

// The part container is created even when multiPart is false, because callSoapT2 sends its parts
// through it in either mode.
QWebClient::QWebClient(const char *url, bool multiPart)
    : m_multiPart(new QHttpMultiPart(QHttpMultiPart::FormDataType, this)),
      m_strUrl(url ? url : ""),
      m_bMultiPart(multiPart),
      m_nTimeoutMs(g_defaultTimeoutMs.load())
{
}

QWebClient::QWebClient(const char *url, const char *filePath, const char *fileName,
                       const char *filePartName)
    : m_multiPart(new QHttpMultiPart(QHttpMultiPart::FormDataType, this)),
      m_strUrl(url ? url : ""),
      m_strFilePath(fromUtf8(filePath)),
      m_strFileName(fromUtf8(fileName)),
      m_strFilePartName(fromUtf8(filePartName)),
      m_nTimeoutMs(g_defaultTimeoutMs.load())
{
}

QWebClient::~QWebClient()
{
    if (m_pNetManager) {
        disconnect(m_pNetManager, nullptr, nullptr, nullptr);
        m_pNetManager->deleteLater();
    }
}

void QWebClient::setDefaultTimeoutMs(int ms)
{
    g_defaultTimeoutMs.store(ms);
}

int QWebClient::defaultTimeoutMs()
{
    return g_defaultTimeoutMs.load();
}

bool QWebClient::useMultiPart() const
{
    // A file name alone selects multipart, even with an empty path; preparePostBody then adds no
    // file part. Both inputs are set at construction and stay unchanged, so addQueryItem,
    // preparePostBody and sendPost agree on the mode.
    return !m_strFileName.isEmpty() || m_bMultiPart;
}

void QWebClient::addQueryItem(const char *name, const char *value)
{
    if (useMultiPart()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(fromUtf8(name)));
        part.setBody(QByteArray(value ? value : ""));
        m_multiPart->append(part);
    } else {
        // These items are sent only in the form body that preparePostBody builds. The GET calls
        // use the address as it was given to the constructor.
        m_urlQuery.addQueryItem(fromUtf8(name), fromUtf8(value));
    }
}

QString QWebClient::urlText() const
{
    return QString::fromUtf8(m_strUrl.c_str());
}

// Creates the manager for one call. The replies it makes are its children, so deleting the manager
// also deletes a reply that is still in use.
QNetworkRequest QWebClient::newRequest(const QString &url)
{
    m_pNetManager = new QNetworkAccessManager(this);
    // Tolerant parsing repairs small faults, such as a raw blank in the address, where strict
    // parsing would give an invalid URL.
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    return request;
}

// For calls given up before anything was sent. No reply depends on the manager yet, so it can be
// deleted at once.
void QWebClient::releaseManager()
{
    delete m_pNetManager;
    m_pNetManager = nullptr;
}

void QWebClient::noteError(const QString &text)
{
    m_strLastError = text;
    qInfo() << "Network error:" << text << urlText();
}

// Holding a credential back does not stop the request: it goes out without the header, and the
// caller sees whatever the server answers.
void QWebClient::setAuthorization(QNetworkRequest &request, const QByteArray &value)
{
    if (mayCarryCredentials(request.url()))
        request.setRawHeader("Authorization", value);
    else
        qWarning() << "Authorization not sent over plain HTTP:" << request.url().toString();
}

void QWebClient::setOptionalAuthorization(QNetworkRequest &request, const char *credential,
                                          const char *scheme)
{
    if (!credential || !scheme)
        return;
    // The credential is sent as given, with no base64 step: scheme Basic and credential abc give
    // "Basic abc". Both texts are filled in by one arg() call, so a %1 or %2 inside the credential
    // is not taken for a place marker.
    setAuthorization(request,
                     QStringLiteral("%1 %2").arg(fromUtf8(scheme), fromUtf8(credential)).toLocal8Bit());
    // Reached even when setAuthorization held the credential back; a call without credential or
    // scheme has already returned and leaves Accept unset.
    request.setRawHeader("Accept", "application/json");
}

// Returns false only when the upload file cannot be opened. In multipart mode body stays
// untouched, because the content goes into m_multiPart. file is non-null only if an open file was
// attached; the caller closes it after the reply but must not delete it.
bool QWebClient::preparePostBody(QNetworkRequest &request, QByteArray &body, QFile *&file)
{
    file = nullptr;
    if (!useMultiPart()) {
        // A literal '+' would be read back as a blank.
        body = m_urlQuery.query(QUrl::FullyEncoded).toUtf8().replace('+', "%2B");
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        return true;
    }
    if (!m_strFilePath.isEmpty()) {
        // The part reads from the file while the request is sent and keeps
        // pointing at it afterwards, so the file object lives with the parts.
        auto *upload = new QFile(m_strFilePath, m_multiPart);
        if (!upload->open(QIODevice::ReadOnly)) {
            // The error text is taken before the object that holds it is deleted.
            noteError(QStringLiteral("cannot open %1: %2").arg(m_strFilePath, upload->errorString()));
            delete upload;
            return false;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(m_strFilePartName, m_strFileName));
        part.setBodyDevice(upload);
        m_multiPart->append(part);
        file = upload;
    }
    m_multiPart->setBoundary(kFormBoundary);
    return true;
}

// body is ignored in multipart mode, where m_multiPart supplies the content. The request must have
// gone through preparePostBody first, which fills whichever of the two is used.
QNetworkReply *QWebClient::sendPost(const QNetworkRequest &request, const QByteArray &body)
{
    QNetworkReply *reply = useMultiPart() ? m_pNetManager->post(request, m_multiPart)
                                          : m_pNetManager->post(request, body);
    connect(reply, &QNetworkReply::errorOccurred, this, &QWebClient::onError);
    connect(reply, &QNetworkReply::sslErrors, this, &QWebClient::onSslError);
    return reply;
}

// True means only that the reply has finished, possibly with an error, so callers still check
// error(). On false they must not use m_pNetReply, which is either null or already due for
// deletion.
bool QWebClient::waitForReply()
{
    m_bTimedOut = false;
    // A reply that has already finished will not emit finished again, and the loop would then run
    // until the time limit.
    if (m_pNetReply && !m_pNetReply->isFinished()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        // The default coarse timer may be off by about 5 percent, which is a full second at 20000
        // ms.
        timer.setTimerType(Qt::PreciseTimer);
        connect(m_pNetReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(m_nTimeoutMs);
        loop.exec();
    }
    // Events delivered by the loop may have deleted the reply or the manager that owns it; the
    // guarded pointer is then null.
    if (!m_pNetReply) {
        noteError(QStringLiteral("the reply was discarded before it finished"));
        return false;
    }
    // The reply is asked, not the timer, so one that finished just as the limit passed still
    // counts as complete.
    if (m_pNetReply->isFinished())
        return true;
    m_bTimedOut = true;
    m_strLastError = QStringLiteral("timed out after %1 ms").arg(m_nTimeoutMs);
    qInfo() << "Network timeout:" << m_strLastError << urlText();
    m_pNetReply->abort();
    m_pNetReply->deleteLater();
    return false;
}

// Leaves reply unchanged on failure. Qt reports HTTP statuses from 400 up as errors, so the text
// of such an answer is not returned. With scheduleDeletion false the reply object stays until its
// parent, the manager, is deleted.
bool QWebClient::judgeReply(QString &reply, bool scheduleDeletion)
{
    if (!waitForReply())
        return false;
    if (m_pNetReply->error() != QNetworkReply::NoError) {
        noteError(m_pNetReply->errorString());
        if (scheduleDeletion)
            m_pNetReply->deleteLater();
        return false;
    }
    reply = replyText(m_pNetReply->readAll());
    if (scheduleDeletion)
        m_pNetReply->deleteLater();
    return true;
}

bool QWebClient::get(QString &reply, const char *credential, const char *scheme)
{
    QNetworkRequest request = newRequest(urlText());
    setOptionalAuthorization(request, credential, scheme);
    m_pNetReply = m_pNetManager->get(request);
    connect(m_pNetReply, &QNetworkReply::sslErrors, this, &QWebClient::onSslError);
    return judgeReply(reply, false);
}

bool QWebClient::get(QString &reply)
{
    return get(reply, nullptr, nullptr);
}

bool QWebClient::post(QString &reply, const char *credential, const char *scheme)
{
    QNetworkRequest request = newRequest(urlText());
    QByteArray body;
    QFile *file = nullptr;
    // Done before sending, so an unreadable upload file ends the call without contacting the
    // server.
    if (!preparePostBody(request, body, file)) {
        releaseManager();
        return false;
    }
    setOptionalAuthorization(request, credential, scheme);
    m_pNetReply = sendPost(request, body);
    const bool ok = judgeReply(reply, true);
    if (file)
        file->close();
    return ok;
}

bool QWebClient::post(QString &reply, const char *credential)
{
    // Basic expects the base64 form of user:password, and it must be passed in ready-made: for u:p
    // that is dTpw. A null credential also gives a null scheme, so no Authorization header is set.
    return post(reply, credential, credential ? "Basic" : nullptr);
}

// Sends one part built by hand and uses neither the items from addQueryItem nor the file
// arguments. The two parameters are appended with a question mark, so the address must not already
// have a query.
bool QWebClient::postByMultiPart(QString &reply, const char *partName, const QString &text)
{
    QNetworkRequest request =
        newRequest(QStringLiteral("%1?fn=1&md=2").arg(urlText()));
    const QByteArray boundary(kHandBuiltBoundary);
    QByteArray body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + QByteArray(partName ? partName : "")
            + "\";\r\n";
    body += text.toUtf8() + "\r\n";
    // The two extra dashes mark the end of the last part; without them a receiver may treat the
    // body as cut off.
    body += "--" + boundary + "--\r\n";
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=" + boundary));
    // The text is already UTF-8 here, so size() counts bytes and not characters: an é adds two.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    m_pNetReply = m_pNetManager->post(request, body);
    connect(m_pNetReply, &QNetworkReply::sslErrors, this, &QWebClient::onSslError);
    return judgeReply(reply, true);
}

bool QWebClient::postSoapXML(const QByteArray &body, const QString &contentType,
                             const char *user, const char *password, std::string &response)
{
    QNetworkRequest request = newRequest(urlText());
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // user also works as a switch. The name in kBearerUser, in any letter case, makes password a
    // bearer token; any other name is sent as Basic, and a null user sends no credential.
    if (user && QByteArray(user).compare(kBearerUser, Qt::CaseInsensitive) == 0) {
        if (password)
            setAuthorization(request, "Bearer " + QByteArray(password));
        request.setRawHeader("Accept", "application/json");
    } else if (user) {
        // User ab with password c gives ab:c, encoded as YWI6Yw==. The colon stays even when the
        // password is null.
        QByteArray credential = QByteArray(user) + ':';
        if (password)
            credential += password;
        setAuthorization(request, "Basic " + credential.toBase64());
    }
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setRawHeader("SOAPAction", kSoapAction);

    m_pNetReply = m_pNetManager->post(request, body);
    connect(m_pNetReply, &QNetworkReply::sslErrors, this, &QWebClient::onSslError);
    if (!waitForReply()) {
        // Without a finished reply, response carries the error text instead of a server answer, so
        // the return value must be checked before parsing it.
        response = m_strLastError.toStdString();
        return false;
    }
    // The attribute is missing when no HTTP answer came, and toInt() then gives 0, so a failed
    // connection cannot pass for status 400 below.
    const int status = m_pNetReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray data = m_pNetReply->readAll();
    // The length is given explicitly, so zero bytes are kept, whereas replyText would stop at the
    // first. The body is stored for failed requests too.
    response.assign(data.constData(), size_t(data.size()));
    // With status 400 the error is noted as well, so lastError() is filled although the call
    // returns true.
    const bool failed = m_pNetReply->error() != QNetworkReply::NoError;
    if (failed)
        noteError(QStringLiteral("HTTP %1: %2").arg(status).arg(m_pNetReply->errorString()));
    m_pNetReply->deleteLater();
    // A SOAP fault comes back with status 400 and is the caller's to read.
    return !failed || status == 400;
}

bool QWebClient::postSoapXML(const std::string &body, const QString &contentType,
                             const char *user, const char *password, std::string &response)
{
    return postSoapXML(QByteArray(body.data(), int(body.size())), contentType, user, password,
                       response);
}

// The parts go behind those m_multiPart already holds, so the envelope comes first only if nothing
// was added with addQueryItem.
bool QWebClient::callSoapT2(const CString &soap, const std::string &attachment, QString &reply)
{
    QNetworkRequest request = newRequest(urlText());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("multipart/related; boundary=\"%1\"; type=\"text/xml\"; "
                                     "start=\"<soapPart>\"")
                          .arg(QLatin1String(kRelatedBoundary)));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);

    QHttpPart envelope;
    envelope.setHeader(QNetworkRequest::ContentTypeHeader,
                       QByteArrayLiteral("text/xml; charset=iso-8859-1"));
    envelope.setRawHeader("Content-Transfer-Encoding", "8bit");
    // Must match the start parameter of the request's Content-Type, by which the receiver finds
    // the envelope.
    envelope.setRawHeader("Content-ID", "<soapPart>");
    // Encoded as the part declares, whatever the machine's 8-bit encoding.
    envelope.setBody(soap.qstr().toLatin1());

    QHttpPart attached;
    attached.setHeader(QNetworkRequest::ContentTypeHeader,
                       QByteArrayLiteral("text/plain; charset=iso-8859-1"));
    attached.setBody(QByteArray(attachment.data(), int(attachment.size())));

    m_multiPart->append(envelope);
    m_multiPart->append(attached);
    // The Content-Type header above is written by hand, so its boundary must equal this one or the
    // receiver cannot split the body.
    m_multiPart->setBoundary(kRelatedBoundary);
    m_pNetReply = m_pNetManager->post(request, m_multiPart);
    connect(m_pNetReply, &QNetworkReply::sslErrors, this, &QWebClient::onSslError);
    return judgeReply(reply, true);
}

// Returns 0 on success, 106 when the upload file cannot be opened and 99 for a timeout, a network
// error or a failed write to the stream. With a null stream the body is read and discarded, and
// the call still succeeds.
int QWebClient::postAndExpectFileDownload(QDataStream *stream)
{
    m_pDownloadStream = stream;
    QNetworkRequest request = newRequest(urlText());
    QByteArray body;
    QFile *file = nullptr;
    if (!preparePostBody(request, body, file)) {
        releaseManager();
        m_pDownloadStream = nullptr;
        return 106;
    }
    m_pNetReply = sendPost(request, body);
    int result = 99;
    if (waitForReply()) {
        if (m_pNetReply->error() != QNetworkReply::NoError) {
            noteError(m_pNetReply->errorString());
        } else {
            const QByteArray data = m_pNetReply->readAll();
            // QDataStream writes a byte array with a 32-bit length in front, so 10 received bytes
            // take 14 in the stream and are to be read back with its >> operator.
            if (m_pDownloadStream) {
                *m_pDownloadStream << data;
                if (m_pDownloadStream->status() == QDataStream::Ok)
                    result = 0;
                else
                    noteError(QStringLiteral("the download could not be written"));
            } else {
                result = 0;
            }
        }
        m_pNetReply->deleteLater();
    }
    if (file)
        file->close();
    // The stream belongs to the caller and may be gone after the return, so the pointer is not
    // kept.
    m_pDownloadStream = nullptr;
    return result;
}

bool QWebClient::getDownloadFile(const QString &filePath)
{
    QNetworkRequest request = newRequest(urlText());
    m_pNetReply = m_pNetManager->get(request);
    connect(m_pNetReply, &QNetworkReply::sslErrors, this, &QWebClient::onSslError);
    if (!waitForReply())
        return false;
    if (m_pNetReply->error() != QNetworkReply::NoError) {
        noteError(m_pNetReply->errorString());
        return false;
    }
    // Written beside the target and renamed over it only when complete, so a
    // failed download never leaves a cut file in place of a good one.
    QSaveFile target(filePath);
    const QByteArray data = m_pNetReply->readAll();
    // The first failing step ends the chain. After a short write commit() is not reached, and
    // QSaveFile discards its temporary file when it is destroyed.
    if (!target.open(QIODevice::WriteOnly) || target.write(data) != data.size()
        || !target.commit()) {
        noteError(QStringLiteral("cannot write %1: %2").arg(filePath, target.errorString()));
        return false;
    }
    return true;
}

void QWebClient::replyFinished(QNetworkReply *reply)
{
    if (reply)
        reply->deleteLater();
    if (m_pNetManager) {
        disconnect(m_pNetManager, nullptr, nullptr, nullptr);
        m_pNetManager->deleteLater();
        m_pNetManager = nullptr;
    }
}

void QWebClient::onError(QNetworkReply::NetworkError)
{
}

// Only logs the reasons. As ignoreSslErrors() is not called, Qt ends the request with an error,
// which the waiting call then reports as a failure.
void QWebClient::onSslError(const QList<QSslError> &errors)
{
    qInfo() << "onSslErrors()";
    for (const QSslError &e : errors)
        qInfo() << e.errorString();
}

void QWebClient::onUpdateProgress(qint64 read, qint64 total)
{
    if (!m_pNetReply)
        return;
    const QByteArray data = m_pNetReply->readAll();
    if (m_pDownloadStream)
        *m_pDownloadStream << data;
}
