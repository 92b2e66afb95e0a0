/*
 * Talks to the signing service for account checks, document sends, filing reports and status
 * queries. A call is described by a Request and carried out by send(), which reads the settings,
 * checks the server address, picks a form or multipart body, adds the credentials and posts.
 * Document sends share one path: account check, one-time password, user confirmation, upload, then
 * a message made from the JSON reply. Login yields the token that the status query needs, while
 * the other calls use the account itself. Nothing is kept here between calls.
 */
#include "esign/sigvaultclient.h"

#include "shell/jsonobjectwrapper.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"

#include "core/dates.h"
#include "net/webclient.h"
#include "util/hashes.h"
#include "widgets/msgdialogs.h"

#include <QDebug>
#include <QFileInfo>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QUrl>

#include <memory>

namespace {

const char kSoftwareTag[] = "QVRX20262";
const char kLoginType[] = "belmarra";
const char kLinkDays[] = "30";
const char kDatePosition[] = "[{\"page\": 0}]";
const char kFuncDelivery[] = "DOCDELI";
const char kFuncSignature[] = "SIGVAULT";
const char kFuncFilingReport[] = "FLNGRCD";

const char kLoginPath[] = "/api/user/login";
const char kSignatureRequestsPath[] = "/api/signature-requests";
const char kFilingPath[] = "/api/filing";
const char kVerifyPath[] = "/api/user/verify";

const char kNetworkFailed[] = "Network query failed, check firewall settings.";
const char kInvalidResult[] = "Invalid result returned.";

const int kFormT183Corp = 131;
const int kFormAT1 = 140;
const int kFormT1135 = 173;
const int kFormT106 = 191;
const int kFormT1134 = 193;

// Basic puts the saved e-mail and password in the header and Bearer puts Request::bearerToken
// there. With None, any credentials travel as ordinary fields.
enum class Auth { None, Basic, Bearer };

// Describes one post and sends nothing itself. The defaults mean no credentials in the header, no
// password in the fields and an ordinary form body.
struct Request
{
    QString path;
    // The names are bare pointers, not copies, so they must outlive the request; string literals
    // do.
    QList<QPair<const char *, QString>> fields;
    Auth auth = Auth::None;
    // Read only with Auth::Bearer. send() does not check it, so the caller has to pass it through
    // isTokenText() first.
    QString bearerToken;
    // To be set when a field holds the account password. Auth::Basic needs no flag, because send()
    // counts it as carrying the password.
    bool carriesPassword = false;
    QString uploadPath;     // the file goes last, as a multipart body
    QString diagnostic;     // when set, written with the address before the call
};

// Works on the text of the host alone and looks up no name. Besides localhost in any letter case,
// only a numeric loopback address counts; another name gives a null QHostAddress, which is not
// loopback.
bool isLoopback(const QUrl &url)
{
    return url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || QHostAddress(url.host()).isLoopback();
}

// The address of a request, or empty (with a log line) when the setting does
// not allow one.
QByteArray requestAddress(const CT2AppConfig &c, const QString &path, bool carriesPassword)
{
    const QUrl base(c.SigvaultServer.m_str.trimmed(), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    // The first test that matches names the refusal. In test mode plain http gets past the fourth
    // test, and the last one still stops it when a password would go to another machine.
    const char *refusal = nullptr;
    // A host name typed without a scheme is parsed as a path, so its host is empty and it is
    // refused here.
    if (!base.isValid() || base.host().isEmpty())
        refusal = "not an address";
    else if (!base.userInfo().isEmpty() || base.hasQuery() || base.hasFragment()
             || (!base.path().isEmpty() && base.path() != QLatin1String("/")))
        refusal = "only scheme, host and port belong in it";
    else if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        refusal = "not https";
    else if (scheme == QLatin1String("http") && !c.MODEDEBUG)
        refusal = "http only in test mode";
    else if (scheme == QLatin1String("http") && carriesPassword && !isLoopback(base))
        refusal = "the account goes over https only";
    if (refusal) {
        // User name, password, query and fragment are cut off, so that a secret typed into the
        // setting does not end up in the log.
        qWarning().noquote() << QStringLiteral("Sigvault server refused (%1):").arg(QLatin1String(refusal))
                             << base.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
        return QByteArray();
    }
    // A lone "/" was allowed above and must go, as each service path starts with its own:
    // host:8443/ and /api/filing join as host:8443/api/filing.
    return base.toString(QUrl::RemovePath | QUrl::RemoveUserInfo | QUrl::FullyEncoded).toUtf8() + path.toUtf8();
}

// QUrlQuery takes "%41" in a value as already encoded; a typed "%" must
// arrive as it was.
QString formValue(const QString &value)
{
    // A typed "a%41" becomes "a%2541", which decodes to "a%41" again instead of "aA".
    QString escaped = value;
    return escaped.replace(QLatin1Char('%'), QLatin1String("%25"));
}

// The file name of a multipart file part, which the client writes between
// quotes in the part's header.
QString partFileName(const QString &path)
{
    // A quote, backslash or control character would break the quoted name in the header. Each is
    // replaced one for one, so a"b.pdf becomes a_b.pdf. A path ending in "/" gives an empty name,
    // which send() refuses.
    QString name = QFileInfo(path).fileName();
    for (QChar &ch : name) {
        if (ch < QChar(0x20) || ch == QChar(0x7f) || ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
            ch = QLatin1Char('_');
    }
    return name;
}

// A token goes into a header line; anything but visible ASCII could end it.
bool isTokenText(const QString &token)
{
    if (token.isEmpty())
        return false;
    for (const QChar ch : token) {
        if (ch.unicode() < 0x21 || ch.unicode() > 0x7e)
            return false;
    }
    return true;
}

QByteArray basicCredential(const CT2AppConfig &c)
{
    const QByteArray plain = (c.SigvaultEmail.m_str + QLatin1Char(':') + c.SigvaultPswd.m_str).toUtf8();
    QByteArray encoded(Base64encode_len(plain.size()), '\0');
    Base64encode(encoded.data(), plain.constData(), plain.size());
    // Built from the C string, so the copy stops at the terminating zero and the unused rest of
    // the buffer does not get into the header.
    return QByteArray(encoded.constData());
}

// The single way out to the service. It returns false without posting, and leaves reply as it was,
// when there are no settings, the address is refused or the upload has no file name; otherwise the
// result is that of the post.
bool send(const Request &r, QString &reply)
{
    const CT2AppConfig *c = GetAppConfig();
    if (!c)
        return false;
    // Basic credentials are only encoded, not encrypted, so they fall under the same address rule
    // as a password in a field.
    const QByteArray url = requestAddress(*c, r.path, r.carriesPassword || r.auth == Auth::Basic);
    if (url.isEmpty())
        return false;
    if (!r.diagnostic.isEmpty())
        qInfo().noquote() << r.diagnostic + QString::fromUtf8(url);

    std::unique_ptr<QWebClient> client;
    if (!r.uploadPath.isEmpty()) {
        const QString fileName = partFileName(r.uploadPath);
        if (fileName.isEmpty())
            return false;
        client.reset(new QWebClient(url.constData(), r.uploadPath.toUtf8().constData(),
                                    fileName.toUtf8().constData(), "document_file"));
    } else {
        client.reset(new QWebClient(url.constData(), false));
    }
    for (const auto &field : r.fields) {
        // Only a form body is percent-decoded on arrival. In a multipart body the value goes as
        // typed, and doubling the "%" there would change it.
        const QString value = client->useMultiPart() ? field.second : formValue(field.second);
        client->addQueryItem(field.first, value.toUtf8().constData());
    }
    switch (r.auth) {
    case Auth::Basic:
        return client->post(reply, basicCredential(*c).constData(), "Basic");
    case Auth::Bearer:
        return client->post(reply, r.bearerToken.toLatin1().constData(), "Bearer");
    case Auth::None:
        break;
    }
    return client->post(reply, nullptr, nullptr);
}

// The digest is what a request carries as msg1; the source text itself contains RequestSignSecret.
QString requestSignature(const char *function, const QString &form, const QString &data)
{
    CString source;
    MakeRequestSignSource(function, form, data, source);
    return QString::fromStdString(SHA256()(source.m_str.toUtf8().toStdString()));
}

// The download or signing password of one send. It is random and shown only
// to the preparer, who passes it on apart from the e-mail: a password made
// from the business number could be worked out by anyone holding the link.
QString oneTimeDocumentPassword()
{
    // No 0/O or 1/I/L: the preparer reads it out or types it elsewhere.
    static const char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    // The terminating zero is not a character to draw: sizeof is 32, so bounded(31) gives an index
    // from 0 to 30.
    const int alphabetSize = int(sizeof(kAlphabet)) - 1;
    const int kLength = 10;
    QString password;
    password.reserve(kLength);
    // The system generator takes its numbers from the operating system and has no seed from which
    // a password could be repeated.
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < kLength; ++i)
        password.append(QLatin1Char(kAlphabet[random->bounded(alphabetSize)]));
    return password;
}

// Hides the third to seventh characters: 123456789RC0001 becomes 12*****89RC0001. Five asterisks
// are put in even when the number is shorter.
QString maskedBusinessNumber(const QString &businessNumber)
{
    return businessNumber.left(2) + QStringLiteral("*****") + businessNumber.mid(7);
}

QString deliveryFormCode(int formType)
{
    switch (formType) {
    case kFormT1135: return QStringLiteral("T1135");
    case kFormT106: return QStringLiteral("T106");
    case kFormT1134: return QStringLiteral("T1134");
    default: return QStringLiteral("T2GEN");
    }
}

// Not interchangeable with deliveryFormCode(): form 140 is AB-AT1 here but T2GEN there.
QString filingReportFormCode(int formType)
{
    switch (formType) {
    case kFormAT1: return QStringLiteral("AB-AT1");
    case kFormT1135: return QStringLiteral("T1135");
    case kFormT106: return QStringLiteral("T106");
    default: return QStringLiteral("T2");
    }
}

// What a document send is, how the user is asked first and what the reply
// must hold.
struct DocumentSend
{
    const char *function;
    QString formCode;
    bool withDatePosition;
    // When set, a numeric sr_id decides whether the reply is valid, and the message may then be
    // empty.
    bool readsRequestId; // else the reply must hold a message
    QString heading;
    QString question; // %1 the e-mail address, %2 the one-time password
};

// The multipart request of e-delivery and e-signature.
bool sendDocument(const DocumentSend &doc, const QString &email, const QString &password,
                  const SigvaultTaxpayer &taxpayer, const QString &pdfPath, QString &reply)
{
    Request r;
    r.path = QString::fromLatin1(kSignatureRequestsPath);
    r.auth = Auth::Basic;
    r.uploadPath = pdfPath;
    r.fields = {{"email", email},
                {"password", password},
                {"expires_in_days", QString::fromLatin1(kLinkDays)}};
    if (doc.withDatePosition)
        r.fields.append({"date_pos", QString::fromLatin1(kDatePosition)});
    r.fields.append({"sw", QString::fromLatin1(kSoftwareTag)});
    r.fields.append({"func", QString::fromLatin1(doc.function)});
    r.fields.append({"form", doc.formCode});
    // The signed form code and function must be the ones sent in the fields above, or the digest
    // would not match the request it belongs to.
    r.fields.append({"msg1", requestSignature(doc.function, doc.formCode, taxpayer.businessNumber + taxpayer.taxYearEnd)});
    r.fields.append({"sender_note", QStringLiteral("This is for %1 (%2)")
                                        .arg(taxpayer.name, taxpayer.taxYearEnd)});
    r.fields.append({"login_type", QString::fromLatin1(kLoginType)});
    // Ends with this function, before the caller opens its message box.
    WaitCursorScope wait;
    return send(r, reply);
}

// Asks, sends and shows the outcome. The request id goes to *requestId
// when the send reads one and requestId is given.
void confirmSendAndTell(QWidget *window, const DocumentSend &doc, const QString &email,
                        const SigvaultTaxpayer &taxpayer, const QString &pdfPath, QString *requestId)
{
    // Comes first, so the user is not asked to confirm a send that has no account to go with.
    if (!CheckSigvaultAccountSet(window))
        return;
    // Made before the question because the question shows it. After a "no" it is simply dropped,
    // and the next attempt gets a new one.
    const QString password = oneTimeDocumentPassword();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the e-mail address is
    // not replaced by the password.
    if (!CYesNoContinueDlg::warnYesNoMsg(window, doc.heading, doc.question.arg(email, password)))
        return;
    QString reply;
    QString text;
    if (sendDocument(doc, email, password, taxpayer, pdfPath, reply)) {
        JsonObjectWrapper json;
        json.parse(reply);
        json.getString("message", text);
        int id = 0;
        // getInt() returns 0 when it finds the number. An e-delivery reply without a message is
        // shown as "Invalid result returned." followed by the raw reply, and *requestId is written
        // only for a valid id.
        if (doc.readsRequestId ? json.getInt("sr_id", id) != 0 : text.isEmpty())
            text = QLatin1String(kInvalidResult) + reply;
        else if (doc.readsRequestId && requestId)
            *requestId = QString::number(id);
    } else {
        text = QLatin1String(kNetworkFailed);
    }
    AppMsgInformation(text);
}

} // namespace

// The parts follow each other without separators, so order and spelling all count. For an
// e-delivery of a T1135 the text starts with QVRX20262DOCDELIQVRX20262_T1135, then come the data
// and the secret. A null function counts as empty, and without settings the secret is left out.
void MakeRequestSignSource(const char *function, const QString &form, const QString &data, CString &out)
{
    const CT2AppConfig *c = GetAppConfig();
    out = QString::fromLatin1(kSoftwareTag) + QString::fromLatin1(function ? function : "")
          + QString::fromLatin1(kSoftwareTag) + QLatin1Char('_') + form + data
          + (c ? c->RequestSignSecret.m_str : QString());
}

bool CheckSigvaultAccountSet(QWidget *parent)
{
    const CT2AppConfig *c = GetAppConfig();
    if (c && !c->SigvaultEmail.IsEmpty() && !c->SigvaultPswd.IsEmpty())
        return true;
    AppMsgInformation(QStringLiteral("Enter Sigvault email/password in preference, they are used for E-Signature purpose."),
                      parent);
    return false;
}

// token is written only after the post, the parsing and the token check have all succeeded; on 99
// it keeps its old value.
int SigvaultLogin(QWidget *parent, QString &token)
{
    if (!CheckSigvaultAccountSet(parent))
        return 99;
    int result = 99;
    {
        // The inner block ends the wait cursor before the message box below can open.
        WaitCursorScope wait;
        // Not null here, since CheckSigvaultAccountSet() returns true only with settings present.
        const CT2AppConfig &c = *GetAppConfig();
        Request r;
        r.path = QString::fromLatin1(kLoginPath);
        r.fields = {{"email", c.SigvaultEmail.m_str}, {"password", c.SigvaultPswd.m_str}};
        // The account goes as form fields without Basic credentials, so send() would not otherwise
        // know that a password is on board.
        r.carriesPassword = true;
        QString reply;
        JsonObjectWrapper json;
        QString received;
        if (send(r, reply) && json.parse(reply) == 0 && json.getString("access_token", received) == 0
            && isTokenText(received)) {
            token = received;
            result = 0;
        }
    }
    if (result != 0)
        AppMsgInformation(QStringLiteral("Cannot login into Sigvault, please check Sigvault email/password setting in preference"));
    return result;
}

void SendForEDelivery(QWidget *window, int formType, const QString &email, const QString &businessNumber,
                      const QString &name, const QString &taxYearEnd, const QString &pdfPath)
{
    const DocumentSend doc{kFuncDelivery, deliveryFormCode(formType), false, false,
                           QStringLiteral("Send Document for E-Delivery through Sigvault"),
                           QStringLiteral("An E-Delivery link email will be sent to %1. Client can download file using "
                                          "%2 as password. Give the client this password separately; it is "
                                          "not in the email.")};
    // The phone stays empty because a document send does not use it.
    confirmSendAndTell(window, doc, email, {businessNumber, name, taxYearEnd, QString()}, pdfPath, nullptr);
}

void SendForESignature(QWidget *window, int formType, bool withDatePosition, const QString &email,
                       const QString &businessNumber, const QString &name, const QString &taxYearEnd,
                       const QString &pdfPath, QString *requestId)
{
    // The form code is T183CORP whatever formType is; formType only decides below whether the
    // caller gets the request id.
    const DocumentSend doc{kFuncSignature, QStringLiteral("T183CORP"), withDatePosition, true,
                           QStringLiteral("Send Document for E-Signature through Sigvault"),
                           QStringLiteral("An E-Signature link email will be sent to %1. Client can access to sign the "
                                          "file using %2 as password. Give the client this password separately; "
                                          "it is not in the email.")};
    confirmSendAndTell(window, doc, email, {businessNumber, name, taxYearEnd, QString()}, pdfPath,
                       formType == kFormT183Corp ? requestId : nullptr);
}

// Shows no message, so the return value is the only sign of a failure.
int PostFilingReport(const SigvaultTaxpayer &taxpayer, int formType, bool success, const QString &confirmationCode,
                     const QString &filingMessage)
{
    const CT2AppConfig *c = GetAppConfig();
    // Missing settings count as reports switched off: nothing is sent and the result is OK.
    if (!c || !c->FilingReport)
        return SIGVAULT_REPORT_OK;
    WaitCursorScope wait;
    const QString formCode = filingReportFormCode(formType);
    CString filedAt;
    GetCurTime(filedAt);
    JsonObjectWrapper details;
    details.setString("softwareID", QStringLiteral("QV17"));
    QString detailsText;
    details.toJsonString(detailsText);

    Request r;
    r.path = QString::fromLatin1(kFilingPath);
    r.auth = Auth::Basic;
    r.diagnostic = QStringLiteral("filing report: ");
    // msg1 is signed over the masked business number alone, while a document send signs the full
    // number followed by the year end. A filing that failed is reported too, with status 30110
    // instead of 30100.
    r.fields = {{"sw", QString::fromLatin1(kSoftwareTag)},
                {"func", QString::fromLatin1(kFuncFilingReport)},
                {"form", formCode},
                {"msg1", requestSignature(kFuncFilingReport, formCode, maskedBusinessNumber(taxpayer.businessNumber))},
                {"taxpayer_name", taxpayer.name},
                {"taxpayer_phone", taxpayer.phone},
                {"login_type", QString::fromLatin1(kLoginType)},
                {"filed_at", filedAt.m_str},
                {"tax_year_end", taxpayer.taxYearEnd},
                {"status", success ? QStringLiteral("30100") : QStringLiteral("30110")},
                {"confirmation_code", confirmationCode},
                {"filing_message", filingMessage},
                {"filing_details", detailsText}};
    QString reply;
    if (!send(r, reply))
        return SIGVAULT_REPORT_FAILED;
    // Only the length of the reply is judged: 200 characters give OK, 201 give NOT_ACCEPTED.
    return reply.length() >= 201 ? SIGVAULT_REPORT_NOT_ACCEPTED : SIGVAULT_REPORT_OK;
}

// A token with a space, line break or non-ASCII character, or a blank id, returns false before
// anything is sent.
bool SigvaultQuerySignatureStatus(const QString &token, const QString &requestId, QString &reply)
{
    const QString id = requestId.trimmed();
    if (!isTokenText(token) || id.isEmpty())
        return false;
    Request r;
    // The id becomes one path segment. Encoding turns "12/3" into "12%2F3", so it cannot address
    // another path.
    r.path = QString::fromLatin1(kSignatureRequestsPath) + QLatin1Char('/')
             + QString::fromLatin1(QUrl::toPercentEncoding(id));
    r.auth = Auth::Bearer;
    r.bearerToken = token;
    return send(r, reply);
}

// Takes the typed account, not the saved one, which is why it goes in the fields instead of
// through Auth::Basic, which reads the settings.
bool SigvaultVerifyAccount(const QString &email, const QString &password, QString &reply)
{
    Request r;
    r.path = QString::fromLatin1(kVerifyPath);
    r.carriesPassword = true;
    r.fields = {{"email", email},
                {"password", password},
                {"msg", QStringLiteral("testing")},
                {"formname", QStringLiteral("E-Auth")},
                {"sfwrver", QStringLiteral("Quorvin 2026.2")}};
    return send(r, reply);
}
