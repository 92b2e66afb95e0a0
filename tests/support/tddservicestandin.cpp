/*
 * Plays a tax data service on one HTTPS server: POSTs to two paths are answered as SOAP or as
 * notice conversion, and other requests get 404. The SOAP operations form a chain. StageTDDT2
 * issues a stage token, signIn() checks an address carrying it and issues a callback token,
 * GetTDDAccessToken exchanges that for an access token, and the data operations require the last
 * one. Tokens, scripted answers and records of what arrived are members that the steps share.
 * Digests and keys are recomputed here from userName and serviceKey.
 */
#include "tddservicestandin.h"

#include "testcertificateauthority.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QXmlStreamReader>

namespace {

// Compared with the sign-in address and hashed into its key, but not a path that handle() serves.
const char kAuthPath[] = "/gol-ged/awsc/tdd/ws/t2";
const char kNs[] = "http://www.cra-arc.gc.ca/xmlns/tdd/bn/1-0-0";
const char kCcmsNs[] = "http://www.cra-arc.gc.ca/xmlns/ccms/1-0-0";

// Encodes everything but letters, digits and "-._~", so a slash becomes %2F and a colon %3A.
QByteArray pct(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Writes the ns2 prefix without declaring it, so the caller's enclosing element has to bind ns2.
QByteArray element(const char *name, const QString &text)
{
    return "<ns2:" + QByteArray(name) + ">" + escaped(text) + "</ns2:" + QByteArray(name) + ">";
}

// Texts of a SOAP request by local name ("Nonce") and by parent and name
// ("AvailableNOAs/TaxYearEndYearMonthDay" keeps the innermost block's name);
// the first occurrence wins. "@operation" is the body's first element.
QMap<QString, QString> readFields(const QByteArray &xml, QString *error)
{
    QMap<QString, QString> fields;
    QXmlStreamReader reader(xml);
    QStringList stack;
    bool inBody = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            // Tested before inBody is set below, so Body itself is not taken for the operation;
            // the next element to start is.
            if (inBody && !fields.contains(QStringLiteral("@operation")))
                fields.insert(QStringLiteral("@operation"), name);
            if (name == QLatin1String("Body"))
                inBody = true;
            stack.append(name);
        } else if (reader.isEndElement()) {
            stack.removeLast();
        } else if (reader.isCharacters() && !reader.isWhitespace() && !stack.isEmpty()) {
            // Text is filed under the innermost open element. Whitespace between elements was
            // skipped above, so indentation cannot claim a name before its real value.
            const QString name = stack.last();
            const QString text = reader.text().toString();
            if (!fields.contains(name))
                fields.insert(name, text);
            // Starts at the parent and walks outwards, stopping at the nearest of the two blocks.
            // This keeps a TaxYearEndYearMonthDay of a return apart from one of a notice, which
            // the plain name cannot do.
            for (int i = stack.size() - 2; i >= 0; --i) {
                const QString block = stack.at(i);
                if (block == QLatin1String("AvailableReturns") || block == QLatin1String("AvailableNOAs")) {
                    // insert() overwrites, so a block key keeps the last text found, while the
                    // plain name above keeps the first.
                    fields.insert(block + QLatin1Char('/') + name, text);
                    break;
                }
            }
        }
    }
    // Fields read before the error are still returned, which lets soap() record the operation of a
    // broken request.
    if (reader.hasError() && error)
        *error = reader.errorString();
    return fields;
}

QByteArray randomToken(const char *prefix, int serial)
{
    // 12 bytes are exactly the three 32-bit values filled in below, and become 24 hex digits. The
    // serial number keeps tokens distinct even if the random bytes repeat, and letters and digits
    // alone need no percent-encoding in an address.
    QByteArray bytes(12, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 3);
    return QByteArray(prefix) + QByteArray::number(serial) + bytes.toHex();
}

QMap<QString, QByteArray> formFields(const LoopbackRequest &request)
{
    QMap<QString, QByteArray> fields;
    const QByteArray type = request.header("Content-Type");
    const int at = type.indexOf("boundary=");
    if (at < 0)
        return fields;
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    int pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        const int start = pos + delimiter.size();
        if (request.body.mid(start, 2) == "--")
            break;
        // The search is for the delimiter without its CRLF, so the line breaks on both sides of
        // the part are removed below. Only one is taken from each end, so line breaks belonging to
        // the content survive.
        const int next = request.body.indexOf(delimiter, start);
        if (next < 0)
            break;
        QByteArray part = request.body.mid(start, next - start);
        if (part.startsWith("\r\n"))
            part.remove(0, 2);
        if (part.endsWith("\r\n"))
            part.chop(2);
        const int headEnd = part.indexOf("\r\n\r\n");
        const QByteArray head = part.left(headEnd);
        const int nameAt = head.indexOf("name=\"");
        // Parts without a blank line after their headers or without a name are dropped. The 6
        // below is the length of name=" up to and including the quote.
        if (headEnd >= 0 && nameAt >= 0) {
            const int nameEnd = head.indexOf('"', nameAt + 6);
            fields.insert(QString::fromUtf8(head.mid(nameAt + 6, nameEnd - nameAt - 6)), part.mid(headEnd + 4));
        }
        pos = next;
    }
    return fields;
}

} // namespace

TddServiceStandIn::TddServiceStandIn(QObject *parent) : QObject(parent)
{
    // The public members are declared before m_http and so are destroyed after it; the handler can
    // rely on them as long as the server exists.
    m_http.setHandler([this](const LoopbackRequest &r) { return handle(r); });
}

bool TddServiceStandIn::listen(const TestCertificateAuthority &ca)
{
    return m_http.listen(ca);
}

QString TddServiceStandIn::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_http.port());
}

QString TddServiceStandIn::servicePath(const QString &release)
{
    return QStringLiteral("/ebci/awsc/tdd/ws/") + release + QStringLiteral("/CertTestT2Service");
}

QByteArray TddServiceStandIn::envelope(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
           + body + "</soapenv:Body></soapenv:Envelope>";
}

LoopbackResponse TddServiceStandIn::fault(const QString &text)
{
    return LoopbackResponse::text(
        500,
        envelope("<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>" + escaped(text)
                 + "</faultstring></soapenv:Fault>"),
        "text/xml; charset=utf-8");
}

QString TddServiceStandIn::returnCode(const QString &operation, const QString &normal) const
{
    return returnCodes.value(operation, normal);
}

LoopbackResponse TddServiceStandIn::handle(const LoopbackRequest &request)
{
    // The service path is built from release for each request, so a test may change release while
    // the server is listening.
    const QString path = QString::fromUtf8(request.path());
    if (request.method == "POST" && path == servicePath(release))
        return soap(request);
    if (request.method == "POST" && path == noaPath())
        return noaConversion(request);
    return LoopbackResponse::text(404, "not here");
}

bool TddServiceStandIn::checkSecurity(const QMap<QString, QString> &fields)
{
    const QString user = fields.value(QStringLiteral("Username"));
    // A missing or undecodable nonce comes out with the wrong length and is reported by the size
    // check below.
    const QByteArray nonce = QByteArray::fromBase64(fields.value(QStringLiteral("Nonce")).toLatin1());
    const QString created = fields.value(QStringLiteral("Created"));
    const QString digest = fields.value(QStringLiteral("Password"));
    QStringList errors;
    // The checks do not stop at the first failure, so one request can add several entries to
    // securityErrors, and a test sees all that was wrong with it.
    if (user != userName)
        errors << QStringLiteral("user name %1").arg(user);
    if (nonce.size() != 16)
        errors << QStringLiteral("nonce of %1 bytes").arg(nonce.size());
    if (nonces.contains(nonce))
        errors << QStringLiteral("nonce used before");
    // The time must be written in UTC with a final Z and lie within 300 seconds of now in either
    // direction: 300 passes, 301 does not.
    const QDateTime when = QDateTime::fromString(created, Qt::ISODate);
    if (!when.isValid() || !created.endsWith(QLatin1Char('Z'))
        || qAbs(when.secsTo(QDateTime::currentDateTimeUtc())) > 300)
        errors << QStringLiteral("created %1").arg(created);
    // This is the WS-Security password digest: Base64 of SHA-1 over nonce, creation time and key.
    // The nonce goes in as decoded bytes, the time exactly as the request spelled it; reformatting
    // it would change the digest.
    const QByteArray expected =
        QCryptographicHash::hash(nonce + created.toUtf8() + serviceKey.toUtf8(), QCryptographicHash::Sha1)
            .toBase64();
    if (digest.toLatin1() != expected)
        errors << QStringLiteral("digest %1").arg(digest);
    // Recorded after the reuse check, or each nonce would find itself, and also for refused
    // requests, so that sending the same one again counts as reuse.
    nonces.append(nonce);
    digests.append(digest);
    securityErrors << errors;
    return errors.isEmpty();
}

LoopbackResponse TddServiceStandIn::soap(const LoopbackRequest &request)
{
    QString error;
    const QMap<QString, QString> fields = readFields(request.body, &error);
    const QString operation = fields.value(QStringLiteral("@operation"));
    // Noted before any check, so operations also lists requests that end in a fault. For a body
    // without an operation the entry is empty.
    operations << operation;
    if (!error.isEmpty())
        return fault(QStringLiteral("not well-formed: ") + error);
    if (!checkSecurity(fields))
        return fault(QStringLiteral("FailedAuthentication"));

    // The same element carries the callback token in GetTDDAccessToken and the access token in the
    // data operations.
    const QString token = fields.value(QStringLiteral("TokenIdentifier"));
    // Declares ns2 for everything inside the reply. The content is inserted as it is, so it must
    // already be escaped, as element() does.
    auto reply = [&](const char *name, const QString &code, const QByteArray &content) {
        QByteArray body = "<ns2:" + QByteArray(name) + " xmlns:ns2=\"" + kNs + "\">";
        if (code != QLatin1String("<none>"))
            body += element("ReturnCode", code);
        body += content + "</ns2:" + QByteArray(name) + ">";
        return LoopbackResponse::text(200, envelope(body), "text/xml; charset=utf-8");
    };

    if (operation == QLatin1String("StageTDDT2")) {
        // Kept because corporationDataReply() names this number when the test sets no other.
        stagedBusinessNumber = fields.value(QStringLiteral("BusinessNumber"));
        // Staging again replaces the stage token, after which signIn() refuses addresses made with
        // the earlier one. A scripted return code changes only the code; the token is issued all
        // the same.
        stageToken = QString::fromLatin1(randomToken("STG", ++m_tokenSerial));
        return reply("StageTDDT2Response", returnCode(operation, QStringLiteral("0")),
                     element("TokenIdentifier", stageToken));
    }
    if (operation == QLatin1String("GetTDDAccessToken")) {
        // The empty test matters before signIn() has succeeded: a request without a token would
        // otherwise equal the empty callbackToken.
        if (callbackToken.isEmpty() || token != callbackToken)
            return fault(QStringLiteral("unknown callback token"));
        accessToken = QString::fromLatin1(randomToken("ACC", ++m_tokenSerial));
        return reply("GetTDDAccessTokenResponse", returnCode(operation, QStringLiteral("1")),
                     element("DataAccessTokenIdentifier", accessToken));
    }
    // Guards everything below, so an unknown operation without the current access token gets this
    // fault and not the one at the end.
    if (accessToken.isEmpty() || token != accessToken)
        return fault(QStringLiteral("unknown data access token"));
    if (operation == QLatin1String("GetDataChoices")) {
        // Both blocks are sent even when their lists are empty.
        QByteArray content = "<ns2:AvailableReturns>";
        for (const AvailableReturn &r : returns)
            content += "<ns2:T2ReturnDescription>" + element("TaxYearEndYearMonthDay", r.taxYearEnd)
                       + element("TaxYearEndHourMinute", r.hourMinute)
                       + element("ReturnStatusTypeCode", r.statusTypeCode)
                       + element("ReturnStatusDate", r.statusDate) + "</ns2:T2ReturnDescription>";
        content += "</ns2:AvailableReturns><ns2:AvailableNOAs>";
        for (const AvailableNoa &n : noas)
            content += "<ns2:T2NOADescription>" + element("TaxYearEndYearMonthDay", n.taxYearEnd)
                       + element("ArchiveID", n.archiveId) + "</ns2:T2NOADescription>";
        content += "</ns2:AvailableNOAs>";
        return reply("GetDataChoicesResponse", returnCode(operation, QStringLiteral("20")), content);
    }
    if (operation == QLatin1String("GetCorporationData")) {
        CorporationRequest asked;
        asked.token = token;
        asked.t2Balances = fields.value(QStringLiteral("T2ReturnBalanceIndicator"));
        asked.accountBalances = fields.value(QStringLiteral("CorporationAccountBalanceIndicator"));
        asked.bnData = fields.value(QStringLiteral("CorporationBNDataIndicator"));
        // The block keys tell the two dates apart. An absent block gives an empty string, and
        // corporationDataReply() then leaves that section out.
        asked.returnTaxYearEnd = fields.value(QStringLiteral("AvailableReturns/TaxYearEndYearMonthDay"));
        asked.noaTaxYearEnd = fields.value(QStringLiteral("AvailableNOAs/TaxYearEndYearMonthDay"));
        asked.noaArchiveId = fields.value(QStringLiteral("AvailableNOAs/ArchiveID"));
        corporationRequests << asked;
        // Does not use reply(), because corporationDataReply() already returns a whole envelope
        // with its own return code.
        return LoopbackResponse::text(200, corporationDataReply(asked), "text/xml; charset=utf-8");
    }
    return fault(QStringLiteral("unknown operation ") + operation);
}

QByteArray TddServiceStandIn::corporationDataReply(const CorporationRequest &asked) const
{
    const QString bn = replyBusinessNumber.isEmpty() ? stagedBusinessNumber : replyBusinessNumber;
    QByteArray parts;
    const QString code = returnCode(QStringLiteral("GetCorporationData"), QStringLiteral("20"));
    if (code != QLatin1String("<none>"))
        parts += element("ReturnCode", code);
    parts += "<ns2:Manifest>" + element("ReferencedIdentificationNumber", bn) + "</ns2:Manifest>";
    // The requested date is echoed and not looked up in returns, so a test can ask for a year it
    // never listed. The file travels as Base64, which carries its bytes unchanged through XML.
    if (!asked.returnTaxYearEnd.isEmpty())
        parts += "<ns2:T2ReturnData>" + element("TaxYearEndYearMonthDay", asked.returnTaxYearEnd)
                 + element("T2ReturnDataFile", QString::fromLatin1(corFile.toBase64())) + "</ns2:T2ReturnData>";
    // The indicators are compared as text: "true" adds the section, while "false" or a missing
    // element leaves it out. The amounts are fixed, so tests can compare against them.
    if (asked.t2Balances == QLatin1String("true"))
        parts += "<ns2:T2ReturnBalances>" + element("TaxYearEndYearMonthDay", QStringLiteral("2024-12-31"))
                 + "<ns2:RefundableDividendTaxOnHandBalance>"
                 + element("RefundableDividendTaxOnHandBalanceAmount", QStringLiteral("1500.00"))
                 + "</ns2:RefundableDividendTaxOnHandBalance><ns2:GeneralRateIncomePoolBalance>"
                 + element("GeneralRateIncomePoolBalanceAmount", QStringLiteral("25000.00"))
                 + "</ns2:GeneralRateIncomePoolBalance><ns2:NonCapitalLossBalance>"
                 + element("NonCapitalLossBalanceAmount", QStringLiteral("7300.00"))
                 + "</ns2:NonCapitalLossBalance></ns2:T2ReturnBalances>";
    if (asked.accountBalances == QLatin1String("true"))
        parts += "<ns2:CorporationAccountBalances><ns2:AccountBalanceItem>"
                 + element("AccountBalanceTypeCode", QStringLiteral("T2"))
                 + element("AccountBalancePeriodEndYearMonthDay", QStringLiteral("2024-12-31"))
                 + element("InterimBalanceAmount", QStringLiteral("120.50"))
                 + "</ns2:AccountBalanceItem></ns2:CorporationAccountBalances>";
    // The address holds angle brackets and an ampersand and the city an accented letter, so a
    // client must resolve references and decode UTF-8 to get the text back.
    if (asked.bnData == QLatin1String("true"))
        parts += "<ns2:CorporationBNData><ns2:BusinessAddressData>"
                 + element("AddressLine1Text", QStringLiteral("12 Rue <Principale> & Fils"))
                 + element("CityName", QStringLiteral("Montréal")) + element("ProvinceStateCode", QStringLiteral("QC"))
                 + "</ns2:BusinessAddressData></ns2:CorporationBNData>";
    // The tax year end decides whether this section appears; the archive number is only echoed.
    // NoticeDetails and ArchiveID are in the second namespace but AssessedAmount is in the first,
    // so the prefixes here cannot be swapped freely.
    if (!asked.noaTaxYearEnd.isEmpty())
        parts += "<ns2:CorrespondenceData><ns3:NoticeDetails xmlns:ns3=\"" + QByteArray(kCcmsNs) + "\">"
                 + "<ns3:ArchiveID>" + escaped(asked.noaArchiveId) + "</ns3:ArchiveID>"
                 + "<ns2:AssessedAmount>0.00</ns2:AssessedAmount></ns3:NoticeDetails></ns2:CorrespondenceData>";
    return envelope("<ns2:GetCorporationDataResponse xmlns:ns2=\"" + QByteArray(kNs) + "\">" + parts
                    + "</ns2:GetCorporationDataResponse>");
}

LoopbackResponse TddServiceStandIn::noaConversion(const LoopbackRequest &request)
{
    const QMap<QString, QByteArray> fields = formFields(request);
    noaConversions << fields;
    QXmlStreamReader reader(fields.value(QStringLiteral("noaxml")));
    // Nothing is kept from the reading; it runs to the end so that an error anywhere is found. The
    // reader processes namespaces by default, so an undeclared prefix counts as an error. The HTML
    // reply is the same either way, and only noaXmlErrors shows the difference.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        noaXmlErrors << reader.errorString();
    return LoopbackResponse::text(200, noaHtml, "text/html; charset=utf-8");
}

QByteArray TddServiceStandIn::expectedKey(const QString &signInHost, const QByteArray &timestamp) const
{
    const QByteArray message = userName.toUtf8() + pct(signInHost + signInPath) + timestamp
                               + pct(QString::fromLatin1(kAuthPath)) + "en" + pct(stageToken + release);
    const QByteArray mac =
        QMessageAuthenticationCode::hash(message, serviceKey.toUtf8(), QCryptographicHash::Sha256);
    // Base64 of the 32-byte hash is 44 characters ending in "=", which becomes %3D. The result is
    // therefore in the form in which signIn() reads the key from the query.
    return pct(QString::fromLatin1(mac.toBase64()));
}

QByteArray TddServiceStandIn::signIn(const QUrl &url, QString *why)
{
    // Stores the reason if the caller wants one and returns the empty array that means refusal, so
    // each check below can end in one statement.
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QByteArray();
    };
    // An address without an explicit port has port -1 here and so never matches host().
    if (url.scheme() != QLatin1String("https") || QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) != host()
        || url.path() != signInPath)
        return refuse(QStringLiteral("not the sign-in page: ") + url.toString());
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    // Values stay percent-encoded, so auth and key are compared in the form they have in the
    // address.
    auto raw = [&query](const char *name) {
        return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyEncoded).toLatin1();
    };
    const QStringList order = {QStringLiteral("spID"), QStringLiteral("timestamp"), QStringLiteral("auth"),
                               QStringLiteral("key"),  QStringLiteral("t"),         QStringLiteral("lang"),
                               QStringLiteral("release")};
    QStringList names;
    for (const auto &item : query.queryItems())
        names << item.first;
    // Compares the whole list, so a missing, extra, repeated or reordered parameter is refused.
    if (names != order)
        return refuse(QStringLiteral("parameters ") + names.join(QLatin1Char(',')));
    if (raw("spID") != userName.toUtf8())
        return refuse(QStringLiteral("spID ") + QString::fromLatin1(raw("spID")));
    const QByteArray timestamp = raw("timestamp");
    // Text that is not a number converts to 0, which is far outside the 300 seconds and is refused
    // too.
    if (qAbs(timestamp.toLongLong() - QDateTime::currentSecsSinceEpoch()) > 300)
        return refuse(QStringLiteral("timestamp ") + QString::fromLatin1(timestamp));
    if (raw("auth") != pct(QString::fromLatin1(kAuthPath)))
        return refuse(QStringLiteral("auth ") + QString::fromLatin1(raw("auth")));
    // Before StageTDDT2 there is no token to match, and the empty test keeps an empty parameter
    // from passing. The value is decoded here because stageToken is stored in plain form.
    if (stageToken.isEmpty() || QUrl::fromPercentEncoding(raw("t")) != stageToken)
        return refuse(QStringLiteral("token ") + QString::fromLatin1(raw("t")));
    if (raw("lang") != "en" || raw("release") != release.toUtf8())
        return refuse(QStringLiteral("language or release"));
    // Checked last, since the key covers the other values: a wrong one among them is reported by
    // name above and not as a key mismatch.
    if (raw("key") != expectedKey(host(), timestamp))
        return refuse(QStringLiteral("key ") + QString::fromLatin1(raw("key")));
    // Only a successful sign-in gets here, so a refused one leaves the earlier callback token in
    // force. GetTDDAccessToken expects this new value next.
    callbackToken = QString::fromLatin1(randomToken("CB", ++m_tokenSerial));
    if (why)
        why->clear();
    return callbackToken.toLatin1();
}
