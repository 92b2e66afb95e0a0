/*
 * Talks to the CRA auto-fill service in SOAP requests and hands the received data over for
 * storage. The steps build on each other: StageRequest obtains a token, makeAuthorizeUrl sends the
 * user to the sign-in with a signed address, setCallbackToken takes the token that comes back,
 * getAccessAndChoices trades it for a data access token and asks for the choices,
 * GetCorporationData keeps the raw reply, and parseReceivedData reads and saves it. Requests are
 * built by buildRequest and sent by postRequest. Tokens, release and reply are shared under
 * m_mutex, while the progress sink has its own m_sinkMutex.
 */
#include "autofill/tddwebservice.h"

#include "autofill/tdddatachoices.h"
#include "autofill/tddendpoints.h"
#include "autofill/tddlog.h"
#include "autofill/tddstorage.h"
#include "autofill/tddtaxdataonecorp.h"
#include "autofill/tddxml.h"
#include "core/dates.h"
#include "net/webclient.h"
#include "shell/tabwndapp.h"
#include "util/hashes.h"
#include "util/texthelpers.h"
#include "util/xmlreaders.h"
#include "util/xmlwriters.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

const char kServiceProviderCode[] = "QV17";
const char kAuthPath[] = "/gol-ged/awsc/tdd/ws/t2";
const char kLanguage[] = "en";
const char kStageTemplate[] = ":/tdd/tdd/tdd001.xmt";
const char kAccessTokenTemplate[] = ":/tdd/tdd/tdd004.xmt";
const char kDataChoicesTemplate[] = ":/tdd/tdd/tdd005.xmt";
const char kCorporationDataTemplate[] = ":/tdd/tdd/tdd009.xmt";
const char kFirewallText[] = "Please try again, make sure Belmarra is permitted by firewall to use Internet.\n";

// Shared by all service objects. ParseCorporationData sleeps this long after reporting step 80;
// zero or less skips the sleep.
std::atomic<int> g_readPauseMs{2000};

QString tr(const char *text)
{
    return QCoreApplication::translate("TddWebService", text);
}

// The response element under the SOAP body, or null.
TiXmlElement *responseElement(TiXmlDocument &doc, const char *name)
{
    TiXmlElement *body = tddChild(doc.RootElement(), "soapenv:Body");
    return tddChild(body, name);
}

bool parseUtf8(TiXmlDocument &doc, const QByteArray &utf8)
{
    doc.Parse(utf8.constData(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

// A return code read as a number, truncated toward zero ("1.0" is 1).
int returnCodeNumber(const CString &code)
{
    const double value = myStringToDouble(code.toStdStringLatin1());
    // Casting NaN, infinity or a value beyond the int range would be undefined, so these give 0,
    // which matches neither of the codes the callers look for, 1 and 20.
    if (!std::isfinite(value) || std::fabs(value) > double(INT_MAX))
        return 0;
    return int(value);
}

// The XML of one part as the service writes it: from the start tag to the
// end of the next occurrence of the name.
QString cutPartText(const QString &reply, const QString &name)
{
    // Works on the raw text, not the parsed tree. In "<T2ReturnData><A/></T2ReturnData>" the name
    // is found at 1 and 20, so the cut runs from 0 up to 20 + 12 + 1 = 33 and includes the closing
    // bracket. Searching back for '<' also keeps a namespace prefix in the start tag. A name that
    // occurs fewer than two times gives an empty text.
    const int pos = reply.indexOf(name);
    if (pos < 0)
        return QString();
    const int next = reply.indexOf(name, pos + name.size());
    if (next < 0)
        return QString();
    int start = reply.lastIndexOf(QLatin1Char('<'), pos);
    if (start < 0)
        start = qMax(0, pos - 5);
    // The extra character is the '>' of the end tag; the limit matters when the reply stops right
    // after the name.
    const int end = qMin(reply.size(), next + name.size() + 1);
    return reply.mid(start, end - start);
}

// Returns what stands between the element name and the '>' of its first occurrence, leading space
// included: for "<a:GetCorporationDataResponse xmlns:b="u">" that is " xmlns:b="u"".
// ParseCorporationData passes it to saveNOA, since a part cut out of the reply loses the
// declarations made further up.
QString namespaceText(const QString &reply)
{
    const QString name = QStringLiteral("GetCorporationDataResponse");
    const int pos = reply.indexOf(name);
    if (pos < 0)
        return QString();
    const int begin = pos + name.size();
    const int close = reply.indexOf(QLatin1Char('>'), begin);
    return close < 0 ? QString() : reply.mid(begin, close - begin);
}

// False for a text with a slash, a backslash or "..", which could lead a file name out of its
// folder. An empty text passes.
bool isPlainNamePart(const CString &text)
{
    const QString &s = text.qstr();
    return !s.contains(QLatin1Char('/')) && !s.contains(QLatin1Char('\\')) && !s.contains(QLatin1String(".."));
}

std::string toStd(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace

TddProgressSink::~TddProgressSink() = default;

TddWebService::TddWebService(QSqlDatabase *db) : m_db(db) {}

TddWebService::~TddWebService() = default;

void TddWebService::setReadPauseMs(int ms)
{
    g_readPauseMs.store(ms);
}

void TddWebService::setRelease(const char *release, short kind)
{
    QMutexLocker lock(&m_mutex);
    m_release = QString::fromLatin1(release ? release : "");
    m_kind = kind;
}

QString TddWebService::release() const
{
    QMutexLocker lock(&m_mutex);
    return m_release;
}

// Tests and sets the flag in one atomic step, so of two threads calling at once just one gets
// true. That one has to call clearBusy when it is done, also after an exception.
bool TddWebService::trySetBusy()
{
    bool expected = false;
    return m_busy.compare_exchange_strong(expected, true);
}

// Returns 0 when the sink took the step, and 1 when there is no sink or it does not accept
// progress now. The mutex stays locked during the call into the sink, so clearProgressSink on
// another thread cannot return while a step is still being delivered.
int TddWebService::reportProgress(int code)
{
    QMutexLocker lock(&m_sinkMutex);
    if (!m_sink || !m_sink->acceptsProgress())
        return 1;
    m_sink->setProgressStep(code);
    return 0;
}

int TddWebService::reportFailure(const QString &text)
{
    QMutexLocker lock(&m_sinkMutex);
    if (!m_sink || !m_sink->acceptsProgress())
        return 1;
    m_sink->setProgressFailure(text);
    return 0;
}

void TddWebService::setProgressSink(TddProgressSink *sink)
{
    QMutexLocker lock(&m_sinkMutex);
    m_sink = sink;
}

// Removes the sink only if it is still the registered one, so an owner that closes late does not
// unhook its successor.
void TddWebService::clearProgressSink(TddProgressSink *sink)
{
    QMutexLocker lock(&m_sinkMutex);
    if (m_sink == sink)
        m_sink = nullptr;
}

bool TddWebService::hasProgressSink() const
{
    QMutexLocker lock(&m_sinkMutex);
    return m_sink != nullptr;
}

std::string TddWebService::token() const
{
    QMutexLocker lock(&m_mutex);
    return m_token;
}

// One field serves two stages: StageRequest stores the stage token, which authorizeUrl signs and
// sends, and GetTDDAccessToken later replaces it with the data access token for the requests that
// follow.
void TddWebService::setToken(const std::string &token)
{
    QMutexLocker lock(&m_mutex);
    m_token = token;
}

std::string TddWebService::callbackToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_callbackToken;
}

QString TddWebService::reply() const
{
    QMutexLocker lock(&m_mutex);
    return m_reply;
}

// Debug mode takes the user name from the configuration instead of the built-in code. Without a
// configuration the key stays empty, which buildRequest refuses.
void TddWebService::getCredentials(QString &userName, CString &serviceKey) const
{
    const CT2AppConfig *c = GetAppConfig();
    const bool testMode = c && c->MODEDEBUG;
    userName = testMode ? c->T2SoftwareCode.qstr() : QString::fromLatin1(kServiceProviderCode);
    serviceKey = c ? c->TDDServiceKey : CString();
}

bool TddWebService::hasServiceKey()
{
    const CT2AppConfig *c = GetAppConfig();
    return c && !c->TDDServiceKey.IsEmpty();
}

QString TddWebService::missingServiceKeyText()
{
    return tr("Auto-fill is not available: this installation has no CRA auto-fill service key. Please contact "
              "Quorvin support.");
}

// This is the WS-Security password digest, Base64(SHA-1(nonce + created + password)), with the
// service key as the password. The nonce enters as raw bytes although the request carries it in
// Base64, and created must be the very text sent as the timestamp, or the receiver computes a
// different digest.
QString makePasswordDigest(const CString &serviceKey, const CString &created, const QByteArray &nonce)
{
    const QByteArray createdBytes = created.qstr().toUtf8();
    const QByteArray keyBytes = serviceKey.qstr().toUtf8();
    SHA1 sha;
    sha.add(nonce.constData(), uint32_t(nonce.size()));
    sha.add(createdBytes.constData(), uint32_t(createdBytes.size()));
    sha.add(keyBytes.constData(), uint32_t(keyBytes.size()));
    unsigned char digest[SHA1::HashBytes];
    sha.getHash(digest);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), SHA1::HashBytes).toBase64());
}

// HMAC-SHA-256 as the standard defines it: hash(key ^ 0x5C.. + hash(key ^ 0x36.. + message)). The
// key is first brought to one block of 64 bytes.
void HmacSha256(const unsigned char *message, size_t messageLength, const unsigned char *key, size_t keyLength,
                unsigned char out[32])
{
    enum { kBlock = SHA256::BlockSize };
    unsigned char block[kBlock] = {};
    // A 100-byte key is replaced by its 32-byte hash, followed by 32 zero bytes from the
    // initialisation; a key of exactly 64 bytes is copied unchanged.
    if (keyLength > kBlock) {
        SHA256 keyHash;
        keyHash.add(key, uint32_t(keyLength));
        keyHash.getHash(block);
    } else if (keyLength > 0) {
        std::memcpy(block, key, keyLength);
    }
    unsigned char pad[kBlock];
    for (int i = 0; i < kBlock; ++i)
        pad[i] = block[i] ^ 0x36;
    SHA256 inner;
    inner.add(pad, kBlock);
    inner.add(message, uint32_t(messageLength));
    unsigned char innerHash[SHA256::HashBytes];
    inner.getHash(innerHash);

    for (int i = 0; i < kBlock; ++i)
        pad[i] = block[i] ^ 0x5C;
    // The outer pass covers the inner hash, not the message again.
    SHA256 outer;
    outer.add(pad, kBlock);
    outer.add(innerHash, SHA256::HashBytes);
    outer.getHash(out);
}

// Replaces the text of passwords, token identifiers and social insurance numbers with as many
// asterisks, so the log still shows the length: "<a:Password>abc</a:Password>" becomes
// "<a:Password>***</a:Password>". The end tag must repeat the name of the start tag, and an
// element that contains other elements is not matched. postRequest passes each body through here
// before logging it.
QString maskSecrets(const QString &xml)
{
    static const QRegularExpression secret(
        QStringLiteral("<((?:[\\w.-]+:)?(?:Password|[\\w.-]*TokenIdentifier|[\\w.-]*SocialInsuranceNumber))"
                       "(\\s[^>]*)?>([^<]*)</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    int last = 0;
    auto it = secret.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int textStart = m.capturedStart(3);
        // Copies everything since the previous secret, including this element's start tag.
        out += xml.midRef(last, textStart - last);
        out += QString(m.capturedLength(3), QLatin1Char('*'));
        last = m.capturedEnd(3);
    }
    out += xml.midRef(last);
    return out;
}

// Fills a request template with fresh credentials and the token. Returns kNoServiceKey before
// anything is built when the key is empty, otherwise the result of the template step, where
// callers take 0 as success.
int TddWebService::buildRequest(const char *templatePath, TemplateValues variables, const std::string &token,
                                std::string &request)
{
    QString userName;
    CString serviceKey;
    getCredentials(userName, serviceKey);
    if (serviceKey.IsEmpty()) {
        TddLog(0).write(QStringLiteral("The auto-fill service key is not set; no request is sent.\n"));
        return kNoServiceKey;
    }
    CString timestamp;
    getXMLDateTimeString(true, timestamp);
    QByteArray nonce(kNonceBytes, '\0');
    // The generator fills whole 32-bit words, so kNonceBytes has to be a multiple of 4. With 18
    // bytes, for instance, 18 / 4 = 4 words would be filled and the last two bytes would stay
    // zero.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(nonce.data()), kNonceBytes / 4);

    variables["username"] = CString(userName);
    variables["timestamp"] = timestamp;
    variables["nonce"] = CString(QString::fromLatin1(nonce.toBase64()));
    // The digest uses the same timestamp and nonce that were put into the request above; reading
    // the clock again here could break the match.
    variables["digest"] = CString(makePasswordDigest(serviceKey, timestamp, nonce));
    // The stage request is what obtains the first token, so it has none to send.
    if (std::strcmp(templatePath, kStageTemplate) != 0)
        variables["tokenA"] = CString(QString::fromUtf8(token.c_str()));
    // Every value is escaped: tokens and dates come from the service.
    return processTemplatePartInString(request, CString(templatePath), variables,
                                       XMLESCAPE_DEFAULT | TEMPLATE_MODE_UTF8);
}

int TddWebService::buildStageRequest(std::string &request)
{
    TemplateValues variables;
    // StageRequest appends the matching end tag by hand, so this name and the one there have to
    // change together.
    variables["tagstage"] = CString("StageTDDT2");
    return buildRequest(kStageTemplate, variables, std::string(), request);
}

void TddWebService::makeKeyParam(std::string &key, const std::string &time, const std::string &auth,
                                 const std::string &language, const std::string &tokenAndRelease) const
{
    QString userName;
    CString serviceKey;
    getCredentials(userName, serviceKey);
    const CT2AppConfig *c = GetAppConfig();
    const QString signIn = TddEndpoints::signInHost() + (c ? c->TDDSignInPath.qstr() : QString());
    const std::string message = toStd(userName.toUtf8()) + urlEncode(toStd(signIn.toUtf8())) + time + auth
                                + language + urlEncode(tokenAndRelease);
    const QByteArray keyBytes = serviceKey.qstr().toUtf8();
    unsigned char mac[SHA256::HashBytes];
    HmacSha256(reinterpret_cast<const unsigned char *>(message.data()), message.size(),
               reinterpret_cast<const unsigned char *>(keyBytes.constData()), size_t(keyBytes.size()), mac);
    key = urlEncode(toStd(QByteArray(reinterpret_cast<const char *>(mac), SHA256::HashBytes).toBase64()));
}

// Builds the browser address for the sign-in; a negative argument means the current time. It needs
// the stage token, so StageRequest has to succeed first.
QByteArray TddWebService::authorizeUrl(qint64 secondsSinceEpoch) const
{
    QString userName;
    CString serviceKey;
    getCredentials(userName, serviceKey);
    const CT2AppConfig *c = GetAppConfig();
    const qint64 now = secondsSinceEpoch >= 0 ? secondsSinceEpoch : QDateTime::currentSecsSinceEpoch();
    // One time text goes into both the signature and the address, since the two have to agree.
    const std::string time = std::to_string(now);
    const std::string auth = urlEncode(kAuthPath);
    const std::string stageToken = token();
    const std::string rel = toStd(release().toUtf8());
    std::string key;
    makeKeyParam(key, time, auth, kLanguage, stageToken + rel);

    std::string url = "https://" + toStd(TddEndpoints::signInHost().toUtf8())
                      + toStd((c ? c->TDDSignInPath.qstr() : QString()).toUtf8());
    url += "?spID=" + urlEncode(toStd(userName.toUtf8()));
    url += "&timestamp=" + time;
    url += "&auth=" + auth;
    url += "&key=" + key;
    url += "&t=" + urlEncode(stageToken);
    url += std::string("&lang=") + kLanguage;
    url += "&release=" + urlEncode(rel);
    return QByteArray(url.data(), int(url.size()));
}

// Queues the opening on the thread of m_guiContext and returns at once. The address is captured by
// value because the caller's copy is gone when the call runs, and Qt drops the queued call if
// m_guiContext is destroyed first.
void TddWebService::openInBrowser(const QByteArray &url)
{
    // The desktop services belong to the GUI thread.
    QMetaObject::invokeMethod(
        &m_guiContext,
        [this, url] {
            // A download cancelled meanwhile sends nobody to the sign-in.
            if (!hasProgressSink())
                return;
            // authorizeUrl has already percent-encoded the parts, so strict parsing takes them as
            // they are instead of trying to repair them.
            if (!QDesktopServices::openUrl(QUrl::fromEncoded(url, QUrl::StrictMode)))
                reportFailure(tr("Quorvin could not open your web browser for the CRA sign-in. Please make sure "
                                 "a default web browser is set up, then try again."));
        },
        Qt::QueuedConnection);
}

// On the GUI thread the result tells whether the browser opened, 0 or 99. On a worker it is 0
// before the browser is even tried, and a failure arrives later through reportFailure.
int TddWebService::makeAuthorizeUrl()
{
    const QByteArray url = authorizeUrl();
    reportProgress(20);
    if (QThread::currentThread() == m_guiContext.thread())
        return QDesktopServices::openUrl(QUrl::fromEncoded(url, QUrl::StrictMode)) ? 0 : 99;
    openInBrowser(url);
    return 0;
}

// True means the token is too short, under 6 characters; it is stored either way.
bool TddWebService::setCallbackToken(const char *t)
{
    std::string decoded = urlDecode(t ? t : "");
    // Later requests read the token as a C string, which ends at the first zero byte. Cutting here
    // makes the length test see the same text: "abc", a zero byte and "def" leave "abc", which
    // returns true.
    const size_t zero = decoded.find('\0');
    if (zero != std::string::npos)
        decoded.resize(zero);
    QMutexLocker lock(&m_mutex);
    m_callbackToken = decoded;
    return decoded.size() < 6;
}

// Returns 0, -20 when the post fails or -99 on an exception, and sets reply just on success. The
// time is logged for each request, the bodies only when AFRLog is on.
int TddWebService::postRequest(const std::string &request, std::string &reply)
{
    const CT2AppConfig *c = GetAppConfig();
    const bool logBodies = c && c->AFRLog;
    TddLog log(0);
    log.write(QStringLiteral("\n\n%1\n").arg(QDateTime::currentDateTime().toString(Qt::TextDate)));
    if (logBodies)
        log.write(maskSecrets(QString::fromUtf8(request.c_str())));
    log.write(QStringLiteral("\n\n"));

    int result = 0;
    try {
        const QByteArray url = TddEndpoints::serviceUrl(release()).toUtf8();
        QWebClient client(url.constData(), false);
        std::string response;
        if (client.postSoapXML(QByteArray(request.data(), int(request.size())),
                               QStringLiteral("text/xml; charset=UTF-8"), nullptr, nullptr, response)) {
            reply = response;
            if (logBodies)
                log.write(maskSecrets(QString::fromUtf8(response.c_str())));
        } else {
            log.write(QStringLiteral("TDD web service step failed.\n"));
            result = -20;
        }
    } catch (...) {
        log.write(QString::fromLatin1(kFirewallText));
        result = -99;
    }
    return result;
}

// Returns 1 when the reply is not well-formed and 10 when the response element is missing, and
// leaves out untouched in both cases. StageRequest ignores this result, because a return code that
// was never filled in does not equal "0".
int TddWebService::parseTokenResponse(const std::string &reply, const char *responseName, const char *tokenName,
                                      TddTokenResponse &out)
{
    TiXmlDocument doc;
    if (!parseUtf8(doc, QByteArray(reply.c_str())))
        return 1;
    TiXmlElement *response = responseElement(doc, responseName);
    if (!response)
        return 10;
    out.returnCode = tddChildText(response, "ReturnCode");
    out.token = getElementSubEleStringText(response, tokenName);
    return 0;
}

int TddWebService::parseDataChoices(const std::string &reply, CString &returnCode)
{
    TDDDataChoices choices;
    // Stores an empty set first, so a failed or refused reply does not leave the choices of an
    // earlier download on offer.
    TDDDataChoices::store(choices);
    TiXmlDocument doc;
    if (!parseUtf8(doc, QByteArray(reply.c_str())))
        return 1;
    TiXmlElement *response = responseElement(doc, "GetDataChoicesResponse");
    if (!response)
        return 10;
    returnCode = tddChildText(response, "ReturnCode");
    // A refusal still counts as a reply that was read: the result is 0, the code goes out through
    // returnCode and the stored choices stay empty.
    if (returnCode.CompareNoCase("20") != 0)
        return 0;

    TiXmlElement *returns = tddChild(tddChild(response, "AvailableReturns"), "T2ReturnDescription");
    // The position an entry gets here is the index GetCorporationData expects later. Entries
    // beyond kCapacity are left out.
    for (TiXmlElement *e = returns; e && choices.returnCount < TDDDataChoices::kCapacity; e = e->NextSiblingElement()) {
        TDDAvailableReturn &r = choices.availableReturns[choices.returnCount++];
        r.taxYearEnd = tddChildText(e, "TaxYearEndYearMonthDay");
        r.taxYearEndHourMinute = tddChildText(e, "TaxYearEndHourMinute");
        r.returnStatusTypeCode = tddChildText(e, "ReturnStatusTypeCode");
        r.returnStatusDate = tddChildText(e, "ReturnStatusDate");
    }
    TiXmlElement *noas = tddChild(tddChild(response, "AvailableNOAs"), "T2NOADescription");
    for (TiXmlElement *e = noas; e && choices.noaCount < TDDDataChoices::kCapacity; e = e->NextSiblingElement()) {
        TDDAvailableNOA &n = choices.availableNOAs[choices.noaCount++];
        n.taxYearEnd = tddChildText(e, "TaxYearEndYearMonthDay");
        n.archiveId = tddChildText(e, "ArchiveID");
    }
    // Stored once both lists are filled, so readers do not meet a half-read set.
    TDDDataChoices::store(choices);
    return 0;
}

// Returns 0 with the stage token stored, -5 without a progress sink, -10 when the request cannot
// be built, the negative code of postRequest, or 100 when the service does not answer "0".
int TddWebService::StageRequest()
{
    if (!hasProgressSink()) {
        reportProgress(kProgressError);
        return -5;
    }
    reportProgress(5);
    QString businessNumber;
    {
        // The sink may have gone since the check above, hence the second test. The lock ends with
        // this block so that it is not held during the network call, where it would block a
        // closing dialog.
        QMutexLocker lock(&m_sinkMutex);
        if (m_sink)
            businessNumber = m_sink->downloadBusinessNumber();
    }
    std::string request;
    if (const int built = buildStageRequest(request); built != 0) {
        if (built == kNoServiceKey)
            reportFailure(missingServiceKeyText());
        else
            reportProgress(kProgressError);
        return -10;
    }
    // The stage template leaves its last elements open, and the business number and the end tags
    // are added here. The number does not pass through the template, so it is converted to XML
    // text on its own.
    request += "<BusinessNumber>" + toStd(convertToXMLString(CString(businessNumber)).qstr().toUtf8())
               + "</BusinessNumber></StageTDDT2></S:Body></S:Envelope>";
    std::string reply;
    const int posted = postRequest(request, reply);
    if (posted != 0) {
        reportProgress(kProgressError);
        return posted;
    }
    reportProgress(10);
    TddTokenResponse response;
    parseTokenResponse(reply, "StageTDDT2Response", "TokenIdentifier", response);
    if (response.returnCode.CompareNoCase("0") != 0) {
        reportProgress(kProgressError);
        return 100;
    }
    reportProgress(15);
    setToken(response.token);
    return 0;
}

// Common part of the access token and data choices steps. postingCode is reported just before the
// request goes out and answeredCode once a reply is in, for example 50 and 55.
int TddWebService::postTokenRequest(const char *templatePath, const std::string &token, int postingCode,
                                    int answeredCode, std::string &reply)
{
    std::string request;
    if (buildRequest(templatePath, TemplateValues(), token, request) != 0)
        return -10;
    reportProgress(postingCode);
    const int posted = postRequest(request, reply);
    if (posted != 0)
        return -posted;
    reportProgress(answeredCode);
    return 0;
}

int TddWebService::GetTDDAccessToken()
{
    std::string reply;
    if (const int failed = postTokenRequest(kAccessTokenTemplate, callbackToken(), 50, 55, reply))
        return failed;
    TddTokenResponse response;
    parseTokenResponse(reply, "GetTDDAccessTokenResponse", "DataAccessTokenIdentifier", response);
    const int code = returnCodeNumber(response.returnCode);
    // Code 1 means the token was granted. With another code the stored token stays as it was.
    if (code == 1)
        setToken(response.token);
    return code;
}

int TddWebService::GetDataChoices()
{
    std::string reply;
    if (const int failed = postTokenRequest(kDataChoicesTemplate, token(), 60, 65, reply))
        return failed;
    CString returnCode;
    parseDataChoices(reply, returnCode);
    return returnCodeNumber(returnCode);
}

// The order matters: the choices request sends the token that GetTDDAccessToken has just stored.
int TddWebService::getAccessAndChoices()
{
    if (GetTDDAccessToken() != 1) {
        reportProgress(kProgressError);
        return -10;
    }
    if (GetDataChoices() != 20) {
        reportProgress(kProgressError);
        return -20;
    }
    reportProgress(70);
    return 20;
}

// Requests the chosen parts. The T2 return and the NOA are picked by their index in the stored
// choices, the others by a plain true or false. Returns 0 with the reply kept, -40 when an index
// is out of range or the request cannot be built, and 190 when posting fails.
int TddWebService::GetCorporationData(bool getT2Return, int t2ReturnIndex, bool getT2Balances,
                                      bool getAccountBalances, bool getBNData, bool getNOA, int noaIndex)
{
    TemplateValues variables;
    variables["T2Bal"] = CString(getT2Balances ? "true" : "false");
    variables["CorpBal"] = CString(getAccountBalances ? "true" : "false");
    variables["BNData"] = CString(getBNData ? "true" : "false");
    // One copy serves both lookups, so a change of the stored choices in between cannot mix two
    // sets.
    const TDDDataChoices choices = TDDDataChoices::current();
    bool chosen = true;
    if (getT2Return) {
        // With three returns on offer, 0 to 2 are accepted and 3 ends in -40 without anything
        // being sent.
        chosen = t2ReturnIndex >= 0 && t2ReturnIndex < choices.returnCount;
        if (chosen) {
            const TDDAvailableReturn &r = choices.availableReturns[t2ReturnIndex];
            variables["RetTYE"] = r.taxYearEnd;
            variables["RetHHMM"] = r.taxYearEndHourMinute;
            variables["RetTypeCode"] = r.returnStatusTypeCode;
            variables["RetStatusDate"] = r.returnStatusDate;
        }
    }
    if (getNOA && chosen) {
        chosen = noaIndex >= 0 && noaIndex < choices.noaCount;
        if (chosen) {
            const TDDAvailableNOA &n = choices.availableNOAs[noaIndex];
            variables["NOATYE"] = n.taxYearEnd;
            variables["NOAArchiveID"] = n.archiveId;
        }
    }
    std::string request;
    if (!chosen || buildRequest(kCorporationDataTemplate, variables, token(), request) != 0) {
        reportProgress(kProgressError);
        return -40;
    }
    reportProgress(75);
    std::string reply;
    if (postRequest(request, reply) != 0) {
        reportProgress(kProgressError);
        return 190;
    }
    {
        // The text is kept unparsed because ParseCorporationData both parses it and cuts parts out
        // of it verbatim.
        QMutexLocker lock(&m_mutex);
        m_reply = QString::fromUtf8(reply.c_str());
    }
    reportProgress(76);
    reportProgress(99);
    return 0;
}

// Reads what GetCorporationData kept, so that call has to have returned 0 first; after a failed
// one the previous reply would still be here.
int TddWebService::parseReceivedData(const QString &noaTaxYearEnd)
{
    return ParseCorporationData(reply(), noaTaxYearEnd);
}

// Returns how many parts were stored, at most five, or a negative number: -2 when the reply is not
// well-formed, -5 without the response element, and the negated return code when it is not 20, so
// 10 gives -10.
int TddWebService::ParseCorporationData(const QString &replyText, const QString &noaTaxYearEnd)
{
    reportProgress(80);
    if (const int pause = g_readPauseMs.load(); pause > 0)
        QThread::msleep(ulong(pause));
    TiXmlDocument doc;
    if (!parseUtf8(doc, replyText.toUtf8()))
        return -2;
    reportProgress(81);
    TiXmlElement *response = responseElement(doc, "GetCorporationDataResponse");
    if (!response)
        return -5;
    const int code = getElementSubEleStringAsInt(response, "ReturnCode", 0);
    if (code != 20)
        return -code;

    const CString businessNumber = tddChildText(tddChild(response, "Manifest"), "ReferencedIdentificationNumber");
    const CT2AppConfig *c = GetAppConfig();
    TDDTaxDataOneCorp corp(c ? c->RetPath.qstr() : QString());
    // A number that cannot be part of a file name stores nothing, not even
    // the taxpayer.
    CString name;
    const int taxpayerId = isPlainNamePart(businessNumber) ? getTaxpayerId(m_db, businessNumber, name) : 0;

    using Parse = int (TDDTaxDataOneCorp::*)(TiXmlElement *);
    using Save = int (TDDTaxDataOneCorp::*)(QSqlDatabase *, const CString &, int, const QString &);
    // Pairs each element with the method that reads it and the one that saves it. The NOA is not
    // in the table because it has no parse step and its save method also takes the namespace text.
    const struct
    {
        const char *name;
        Parse parse;
        Save save;
    } parts[] = {
        {"T2ReturnData", &TDDTaxDataOneCorp::parseT2ReturnData, &TDDTaxDataOneCorp::saveT2ReturnData},
        {"T2ReturnBalances", &TDDTaxDataOneCorp::parseT2ReturnBalances, &TDDTaxDataOneCorp::saveT2Balances},
        {"CorporationAccountBalances", &TDDTaxDataOneCorp::parseAccountBalances,
         &TDDTaxDataOneCorp::saveAccountBalances},
        {"CorporationBNData", &TDDTaxDataOneCorp::parseBNData, &TDDTaxDataOneCorp::saveBNData},
    };
    int stored = 0;
    for (const auto &part : parts) {
        TiXmlElement *element = tddChild(response, part.name);
        if (!element)
            continue;
        const QString text = cutPartText(replyText, QString::fromLatin1(part.name));
        // Saving uses what the parse left in corp, so it runs only after a parse that returned 0.
        // A part that fails is not counted and does not stop the next one.
        if ((corp.*part.parse)(element) == 0 && (corp.*part.save)(m_db, businessNumber, taxpayerId, text) == 0)
            ++stored;
    }
    if (tddChild(response, "CorrespondenceData")) {
        // Overwrites the tax-year end read from the T2 return part, so this has to stay after the
        // loop, where that part has already been saved.
        corp.taxYearEnd = noaTaxYearEnd;
        const QString text = cutPartText(replyText, QStringLiteral("CorrespondenceData"));
        if (!text.isEmpty()
            && corp.saveNOA(m_db, businessNumber, taxpayerId, text, namespaceText(replyText)) == 0)
            ++stored;
    }
    return stored;
}
