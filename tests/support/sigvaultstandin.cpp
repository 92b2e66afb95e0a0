/*
 * Imitates a signing service's web API on top of the loopback server. Each request is decoded into
 * a call (path, credentials, form fields, uploaded file) and routed by path, unless a test has set
 * a fixed answer for that path. The endpoints share state: a login stores a token that status
 * queries must present, and an accepted signature request stores an entry that those queries look
 * up by id. Accounts have to be added before any login or Basic authentication can succeed.
 * Recorded calls are decoded again from the raw requests whenever a test asks for them.
 */
#include "sigvaultstandin.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

const QByteArray kLogin = "/api/user/login";
const QByteArray kSignatureRequests = "/api/signature-requests";
const QByteArray kFiling = "/api/filing";
const QByteArray kVerify = "/api/user/verify";

LoopbackResponse json(int status, const QJsonObject &object)
{
    return LoopbackResponse::text(status, QJsonDocument(object).toJson(QJsonDocument::Compact),
                                  "application/json");
}

LoopbackResponse message(int status, const QString &text)
{
    return json(status, QJsonObject{{QStringLiteral("message"), text}});
}

QString formDecode(QByteArray text)
{
    // Plus signs become spaces before percent decoding, so an escaped plus survives: "a+b%2Bc"
    // gives "a b+c".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

QList<QPair<QString, QString>> parseForm(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    if (body.isEmpty())
        return fields;
    for (const QByteArray &pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        // A name without "=" is kept with a null value, so "a=1&b" yields two fields. Repeated
        // names stay in the order sent.
        fields.append({formDecode(eq < 0 ? pair : pair.left(eq)), eq < 0 ? QString() : formDecode(pair.mid(eq + 1))});
    }
    return fields;
}

// name="..." of a Content-Disposition value; null when absent.
QString dispositionParameter(const QByteArray &disposition, const QByteArray &name)
{
    // The leading "; " keeps a search for "name" from matching inside "filename".
    const QByteArray key = "; " + name + "=\"";
    const int start = disposition.indexOf(key);
    if (start < 0)
        return QString();
    const int from = start + key.size();
    const int end = disposition.indexOf('"', from);
    return QString::fromUtf8(disposition.mid(from, end < 0 ? -1 : end - from));
}

void parseMultipart(const QByteArray &contentType, const QByteArray &body, SigvaultStandIn::Call &call)
{
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return;
    QByteArray boundary = contentType.mid(at + 9);
    const int semicolon = boundary.indexOf(';');
    if (semicolon >= 0)
        boundary = boundary.left(semicolon);
    // Delimiters in the body carry two dashes more than the header's boundary value, which may
    // also be quoted.
    boundary = "--" + boundary.trimmed().replace("\"", "");
    int pos = body.indexOf(boundary);
    while (pos >= 0) {
        const int start = pos + boundary.size();
        // Two dashes right after the delimiter mark the end of the body.
        if (body.mid(start, 2) == "--")
            break;
        const int next = body.indexOf("\r\n" + boundary, start);
        if (next < 0)
            break;
        // Skips the line break after the delimiter and stops before the one that precedes the next
        // delimiter, so neither ends up in the content. The bytes of an uploaded file therefore
        // stay exact.
        const QByteArray part = body.mid(start + 2, next - start - 2);
        const int headEnd = part.indexOf("\r\n\r\n");
        const QByteArray head = headEnd < 0 ? part : part.left(headEnd);
        const QByteArray content = headEnd < 0 ? QByteArray() : part.mid(headEnd + 4);
        QByteArray disposition;
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:"))
                disposition = l.mid(20).trimmed();
        }
        const QString name = dispositionParameter(disposition, "name");
        const QString fileName = dispositionParameter(disposition, "filename");
        // A part with a file name is an upload. Its bytes go to fileBytes, while its field gets a
        // null value so that the name still shows up in fieldNames(). With several uploads the
        // last one is kept.
        if (!fileName.isNull()) {
            call.fileName = fileName;
            call.fileBytes = content;
            call.fields.append({name, QString()});
        } else {
            call.fields.append({name, QString::fromUtf8(content)});
        }
        pos = next + 2;
    }
}

SigvaultStandIn::Call decode(const LoopbackRequest &request)
{
    SigvaultStandIn::Call call;
    call.path = request.path();
    const QByteArray authorization = request.header("Authorization");
    const int space = authorization.indexOf(' ');
    if (space > 0) {
        call.authScheme = authorization.left(space);
        const QByteArray credential = authorization.mid(space + 1);
        if (call.authScheme == "Basic") {
            const QString text = QString::fromUtf8(QByteArray::fromBase64(credential));
            // Only the first colon separates the two, so "u:p:x" gives user "u" and secret "p:x".
            // Without a colon the whole text is the user and the secret is null.
            const int colon = text.indexOf(QLatin1Char(':'));
            call.user = text.left(colon);
            call.secret = colon < 0 ? QString() : text.mid(colon + 1);
        } else {
            call.secret = QString::fromUtf8(credential);
        }
    }
    const QByteArray type = request.header("Content-Type");
    if (type.startsWith("multipart/form-data"))
        parseMultipart(type, request.body, call);
    else
        call.fields = parseForm(request.body);
    return call;
}

// The first of the names that the call lacks or leaves empty; empty when none.
QString missingField(const SigvaultStandIn::Call &call, const QStringList &names)
{
    for (const QString &name : names) {
        if (!call.fieldNames().contains(name))
            return name;
        // The upload's field has no text of its own, so for document_file it is enough that the
        // name is present.
        if (name != QLatin1String("document_file") && call.field(name).isEmpty())
            return name;
    }
    return QString();
}

} // namespace

QString SigvaultStandIn::Call::field(const QString &name) const
{
    for (const auto &f : fields)
        if (f.first == name)
            return f.second.isNull() ? QStringLiteral("") : f.second;
    return QString();
}

QStringList SigvaultStandIn::Call::fieldNames() const
{
    QStringList names;
    for (const auto &f : fields)
        names << f.first;
    return names;
}

SigvaultStandIn::SigvaultStandIn(QObject *parent) : QObject(parent)
{
    m_server.setHandler([this](const LoopbackRequest &r) { return answer(r); });
}

bool SigvaultStandIn::listen(const TestCertificateAuthority &ca)
{
    return m_server.listen(ca);
}

bool SigvaultStandIn::listenPlain()
{
    return m_server.listen();
}

QString SigvaultStandIn::baseUrl() const
{
    // The empty path leaves no trailing slash, so "/api/..." can be appended directly.
    return m_server.url(QString());
}

void SigvaultStandIn::addAccount(const Account &account)
{
    m_accounts.append(account);
}

void SigvaultStandIn::setSignatureRequest(int id, const SignatureRequest &request)
{
    // An existing entry under the id is replaced, so a test can change the status between two
    // queries.
    m_signatureRequests.insert(id, request);
}

void SigvaultStandIn::replaceAnswer(const QByteArray &path, int status, const QByteArray &body)
{
    m_replacements.insert(path, {status, body});
}

void SigvaultStandIn::setSilent(bool silent)
{
    m_server.setBehaviour(silent ? LoopbackHttpServer::Behaviour::Silent : LoopbackHttpServer::Behaviour::Answer);
}

QList<SigvaultStandIn::Call> SigvaultStandIn::calls() const
{
    QList<Call> out;
    // The server records requests before it decides on an answer, so calls made while it is silent
    // are included.
    for (const LoopbackRequest &r : m_server.requests())
        out << decode(r);
    return out;
}

void SigvaultStandIn::clearCalls()
{
    // Accounts, tokens, signature requests and replaced answers stay in place.
    m_server.clearRequests();
}

QString SigvaultStandIn::requestSignature(const QString &function, const QString &form, const QString &data,
                                          const QString &agreedText)
{
    // The digest depends on this exact order and on the UTF-8 bytes; the result is 64 lower-case
    // hex digits.
    const QString source = QStringLiteral("QVRX20262") + function + QStringLiteral("QVRX20262_") + form + data
                           + agreedText;
    return QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha256).toHex());
}

LoopbackResponse SigvaultStandIn::answer(const LoopbackRequest &request)
{
    const Call call = decode(request);
    // A replacement comes before the method check and the routing, so it answers any method and
    // leaves tokens, entries and counters unchanged. It lasts for later requests too.
    const auto replaced = m_replacements.constFind(call.path);
    if (replaced != m_replacements.constEnd())
        return LoopbackResponse::text(replaced->first, replaced->second, "application/json");
    if (request.method != "POST")
        return message(405, QStringLiteral("Method not allowed."));
    if (call.path == kLogin)
        return login(call);
    if (call.path == kSignatureRequests)
        return signatureRequest(call);
    // The slash keeps this apart from the exact match above. For "/api/signature-requests/42" the
    // id passed on is "42".
    if (call.path.startsWith(kSignatureRequests + '/'))
        return statusQuery(call.path.mid(kSignatureRequests.size() + 1), call);
    if (call.path == kFiling)
        return filingReport(call);
    if (call.path == kVerify)
        return verify(call);
    return message(404, QStringLiteral("Not found."));
}

// The result points into m_accounts and is valid only until that list changes. Null means a wrong
// scheme or no matching account.
const SigvaultStandIn::Account *SigvaultStandIn::basicAccount(const Call &call) const
{
    if (call.authScheme != "Basic")
        return nullptr;
    for (const Account &a : m_accounts)
        if (a.email == call.user && a.password == call.secret)
            return &a;
    return nullptr;
}

LoopbackResponse SigvaultStandIn::login(const Call &call)
{
    for (const Account &a : m_accounts) {
        if (a.email == call.field(QStringLiteral("email")) && a.password == call.field(QStringLiteral("password"))) {
            // Each login adds another token, and earlier ones remain accepted. The lifetime of
            // 3600 is only reported to the client; statusQuery() checks nothing but membership in
            // m_tokens.
            const QString token = QStringLiteral("tok.%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
            m_tokens.insert(token);
            return json(200, QJsonObject{{QStringLiteral("access_token"), token},
                                         {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                         {QStringLiteral("expires_in"), 3600}});
        }
    }
    return message(401, QStringLiteral("Invalid email or password."));
}

LoopbackResponse SigvaultStandIn::signatureRequest(const Call &call)
{
    if (!basicAccount(call))
        return message(401, QStringLiteral("Unauthenticated."));
    // The form's email and password only have to be filled in here; the account was already
    // matched through the Authorization header. The first missing name in this order is the one
    // reported.
    const QString missing =
        missingField(call, {"email", "password", "expires_in_days", "sw", "func", "form", "msg1", "login_type",
                            "document_file"});
    if (!missing.isEmpty())
        return message(422, QStringLiteral("The %1 field is required.").arg(missing));
    const QString func = call.field(QStringLiteral("func"));
    const QString email = call.field(QStringLiteral("email"));
    // A delivery creates no entry and returns no sr_id, so there is nothing to query afterwards.
    if (func == QLatin1String("DOCDELI"))
        return message(201, QStringLiteral("E-Delivery link sent to %1.").arg(email));
    if (func != QLatin1String("SIGVAULT"))
        return message(422, QStringLiteral("Unknown function."));
    const int id = m_nextId++;
    // The new entry starts with default values until setSignatureRequest() is called with this id.
    m_signatureRequests.insert(id, SignatureRequest());
    return json(201, QJsonObject{{QStringLiteral("message"), QStringLiteral("E-Signature request sent to %1.").arg(email)},
                                 {QStringLiteral("sr_id"), id}});
}

LoopbackResponse SigvaultStandIn::statusQuery(const QByteArray &id, const Call &call)
{
    if (call.authScheme != "Bearer" || !m_tokens.contains(call.secret))
        return message(401, QStringLiteral("Unauthenticated."));
    bool ok = false;
    const int number = id.toInt(&ok);
    const auto it = m_signatureRequests.constFind(number);
    // toInt() gives 0 for text that is not a number, so ok is needed to keep "abc" from finding an
    // entry with id 0.
    if (!ok || it == m_signatureRequests.constEnd())
        return message(404, QStringLiteral("Signature request not found."));
    QJsonObject reply{{QStringLiteral("sr_id"), number}, {QStringLiteral("status"), it->status}};
    if (!it->completedAtUtc.isNull())
        reply.insert(QStringLiteral("completed_at_utc"), it->completedAtUtc);
    return json(200, reply);
}

LoopbackResponse SigvaultStandIn::filingReport(const Call &call)
{
    if (!basicAccount(call))
        return message(401, QStringLiteral("Unauthenticated."));
    const QString missing = missingField(call, {"sw", "func", "form", "msg1", "login_type", "filed_at", "status"});
    if (!missing.isEmpty())
        return message(422, QStringLiteral("The %1 field is required.").arg(missing));
    // The report itself is not stored, and tests read it through calls(). The id advances only for
    // accepted reports.
    return json(201, QJsonObject{{QStringLiteral("id"), m_nextFiling++}});
}

LoopbackResponse SigvaultStandIn::verify(const Call &call)
{
    for (const Account &a : m_accounts) {
        if (a.email != call.field(QStringLiteral("email")) || a.password != call.field(QStringLiteral("password")))
            continue;
        QJsonObject reply{{QStringLiteral("points"), a.points}};
        if (!a.subscription.isEmpty())
            reply.insert(QStringLiteral("subscription"), a.subscription);
        if (!a.subscriptionStatus.isEmpty())
            reply.insert(QStringLiteral("subscriptionStatus"), a.subscriptionStatus);
        return json(200, reply);
    }
    // Unknown credentials are not an HTTP error here: the status stays 200 and -1 points is the
    // sign of failure. The credentials come from the form, not from the Authorization header.
    return json(200, QJsonObject{{QStringLiteral("points"), -1}});
}
