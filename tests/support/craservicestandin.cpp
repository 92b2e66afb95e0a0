/*
 * Plays two CRA web services for tests, T2 return filing and form filing, told apart by request
 * path. Each request is parsed into a T2Request or FormFilingRequest, then answered from a queue
 * filled by the test or with a default built from the request. The static builders make the XML
 * for both kinds of answer. T2 filing and pre-validation have a queue each, while form filing has
 * one queue for built and ready-made answers. Both services draw on one counter for their numbers.
 */
#include "craservicestandin.h"

#include <QDateTime>

const char CraServiceStandIn::kT2Path[] = "/ebci/tgif/t2ws/services/T2FileReturnService";
const char CraServiceStandIn::kFormFilingPath[] = "/ebci/efes/frrms/ws/services/FileFormService";
const char CraServiceStandIn::kTgifNamespace[] = "http://www.cra-arc.gc.ca/xmlns/tgif/1-0-0";

namespace {

// The SOAP 1.1 namespace, which goes with the text/xml content type below.
const char kSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
const char kT2erspNamespace[] = "http://www.cra-arc.gc.ca/xmlns/t2ersp/t2efileresponse/1-0-0";
const char kT2nrspNamespace[] = "http://www.cra-arc.gc.ca/xmlns/t2nrsp/t2frrmsresponse/1-0-0";
const char kT1rspNamespace[] = "http://www.cra-arc.gc.ca/xmlns/t1rsp/fileresponse/1-0-0";
const QByteArray kXmlType = "text/xml; charset=utf-8";

// The body is inserted unescaped, so it must already be XML; element() does the escaping for
// single texts.
QByteArray soapEnvelope(const QByteArray &body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soapenv:Envelope xmlns:soapenv=\"") + kSoap11
           + "\">\n<soapenv:Body>\n" + body + "</soapenv:Body>\n</soapenv:Envelope>\n";
}

QByteArray element(const QByteArray &name, const QString &text)
{
    return "<" + name + ">" + xmlEscaped(text) + "</" + name + ">\n";
}

// Declares the tgif prefix on the outer element; the content passed in relies on that declaration.
QByteArray tgifResponse(const QByteArray &name, const QByteArray &content)
{
    return "<tgif:" + name + " xmlns:tgif=\"" + CraServiceStandIn::kTgifNamespace + "\">\n" + content + "</tgif:"
           + name + ">\n";
}

// Without prefixed, the three inner elements lose "tgif:" and so belong to no namespace, while
// ErrorMessage keeps it. This lets a test send either form, "tgif:ErrorCode" or "ErrorCode". Both
// languages get the same text.
QByteArray errorMessage(const QString &code, const QString &text, bool prefixed)
{
    const QByteArray p = prefixed ? "tgif:" : "";
    return "<tgif:ErrorMessage>\n" + element(p + "ErrorCode", code) + element(p + "EnglishMessageText", text)
           + element(p + "FrenchMessageText", text) + "</tgif:ErrorMessage>\n";
}

// The t1rsp prefix is not declared here but on the root that answerFormFiling writes, so this XML
// is usable only inside that response.
QByteArray messageTexts(const QStringList &texts)
{
    QByteArray xml = "<t1rsp:EnglishMessage>\n";
    for (const QString &t : texts)
        xml += element("t1rsp:MessageText", t);
    return xml + "</t1rsp:EnglishMessage>\n";
}

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

} // namespace

// ---- requests

QString CraServiceStandIn::T2Request::field(const QString &name) const
{
    // Looks below preValidate only, so it serves pre-validation requests and not fileReturn ones.
    return xml.text(QStringLiteral("Envelope/Body/preValidate/") + name);
}

QString CraServiceStandIn::FormFilingRequest::value(const QString &childPath) const
{
    // kind is the name of the body's first element as found by read(), so the same call works for
    // each type of form. childPath may go down several levels.
    return xml.text(QStringLiteral("Envelope/Body/%1/%2").arg(kind, childPath));
}

QStringList CraServiceStandIn::FormFilingRequest::children() const
{
    return xml.childNames(QStringLiteral("Envelope/Body/") + kind);
}

// In a multipart request the first part is the SOAP envelope and the second the attached return.
// Any other content type makes the whole body the envelope and leaves the attachment empty, which
// answerT2 reports as a missing return. Absent parts read as empty ones.
CraServiceStandIn::T2Request CraServiceStandIn::T2Request::read(const LoopbackRequest &raw)
{
    T2Request r;
    r.contentType = raw.header("Content-Type");
    r.parts = splitMultipart(r.contentType, raw.body);
    if (r.contentType.startsWith("multipart/")) {
        r.envelope = r.parts.value(0).body;
        r.attachment = r.parts.value(1).body;
    } else {
        r.envelope = raw.body;
    }
    r.xml = ReceivedXml::parse(r.envelope);
    r.operation = r.xml.childNames(QStringLiteral("Envelope/Body")).value(0);
    r.username = r.xml.text(QStringLiteral("Envelope/Header/Security/UsernameToken/Username"));
    r.password = r.xml.text(QStringLiteral("Envelope/Header/Security/UsernameToken/Password"));
    return r;
}

// Unlike a T2 request, the body is taken whole as the envelope, without a split into parts.
CraServiceStandIn::FormFilingRequest CraServiceStandIn::FormFilingRequest::read(const LoopbackRequest &raw)
{
    FormFilingRequest r;
    r.contentType = raw.header("Content-Type");
    r.body = raw.body;
    r.xml = ReceivedXml::parse(raw.body);
    r.kind = r.xml.childNames(QStringLiteral("Envelope/Body")).value(0);
    return r;
}

// Works for any type with a static read(). Requests are chosen by path alone, so one refused for
// its method is listed too, and the order of arrival is kept.
template <typename Request>
QList<Request> readRequests(const QList<LoopbackRequest> &raw, const char *path)
{
    QList<Request> list;
    for (const LoopbackRequest &r : raw)
        if (r.path() == path)
            list.append(Request::read(r));
    return list;
}

QList<CraServiceStandIn::T2Request> CraServiceStandIn::t2Requests() const
{
    return readRequests<T2Request>(rawRequests(), kT2Path);
}

QList<CraServiceStandIn::FormFilingRequest> CraServiceStandIn::formFilingRequests() const
{
    return readRequests<FormFilingRequest>(rawRequests(), kFormFilingPath);
}

// ---- answers

LoopbackResponse CraServiceStandIn::filingConfirmation(const QString &number, const QString &timestamp)
{
    QByteArray content = "<tgif:ReturnConfirmation>\n" + element("tgif:ConfirmationNumber", number);
    // A null timestamp leaves the element out, whereas an empty but non-null one writes it with no
    // text.
    if (!timestamp.isNull())
        content += element("tgif:TimestampDateTime", timestamp);
    content += "</tgif:ReturnConfirmation>\n";
    return LoopbackResponse::text(200, soapEnvelope(tgifResponse("FileReturnResponse", content)), kXmlType);
}

// The HTTP status stays 200; the client learns of the error only from ReturnError standing where
// ReturnConfirmation would be.
LoopbackResponse CraServiceStandIn::filingError(const QString &code, const QString &text, bool prefixed)
{
    const QByteArray content = "<tgif:ReturnError>\n" + errorMessage(code, text, prefixed) + "</tgif:ReturnError>\n";
    return LoopbackResponse::text(200, soapEnvelope(tgifResponse("FileReturnResponse", content)), kXmlType);
}

// The flag is a string and not a bool, so a test can also send something other than "true" or
// "false".
LoopbackResponse CraServiceStandIn::preValidation(const QString &flag, const QString &timestamp)
{
    QByteArray content = element("tgif:PreValidationSuccessful", flag);
    if (!timestamp.isNull())
        content += element("tgif:TimestampDateTime", timestamp);
    return LoopbackResponse::text(200, soapEnvelope(tgifResponse("PreValidateResponse", content)), kXmlType);
}

// Here the error message sits directly in the response beside the flag, without the ReturnError
// wrapper that filingError uses.
LoopbackResponse CraServiceStandIn::preValidationError(const QString &code, const QString &text, bool prefixed)
{
    const QByteArray content = element("tgif:PreValidationSuccessful", QStringLiteral("false"))
                               + element("tgif:TimestampDateTime", now()) + errorMessage(code, text, prefixed);
    return LoopbackResponse::text(200, soapEnvelope(tgifResponse("PreValidateResponse", content)), kXmlType);
}

// A null text drops faultstring altogether, leaving a fault with only its code.
LoopbackResponse CraServiceStandIn::soapFault(const QString &faultCode, const QString &text, int status)
{
    QByteArray fault = "<soapenv:Fault>\n" + element("faultcode", faultCode);
    if (!text.isNull())
        fault += element("faultstring", text);
    fault += "</soapenv:Fault>\n";
    return LoopbackResponse::text(status, soapEnvelope(fault), kXmlType);
}

// Sends the body without any envelope and labelled as HTML, for answers that are not SOAP at all.
LoopbackResponse CraServiceStandIn::plainText(int status, const QByteArray &body)
{
    return LoopbackResponse::text(status, body, "text/html; charset=utf-8");
}

// This and the next three builders return fragments, not whole responses. They are meant for the
// fileReturnResponse of a FormAnswer, whose surrounding response declares their prefix.
QByteArray CraServiceStandIn::t1Confirmation(const QString &text)
{
    return "<t1rsp:Confirmation>\n" + messageTexts({text}) + "</t1rsp:Confirmation>\n";
}

// The general text comes first and the details go inside ErrorCodeDescription, after the code.
// That element is written even when both code and details are absent.
QByteArray CraServiceStandIn::t1ProcessingError(const QString &text, const QString &errorCode,
                                                const QStringList &details)
{
    QByteArray xml = "<t1rsp:ProcessingError>\n";
    if (!text.isNull())
        xml += messageTexts({text});
    xml += "<t1rsp:ErrorCodeDescription>\n";
    if (!errorCode.isNull())
        xml += element("t1rsp:ErrorCode", errorCode);
    if (!details.isEmpty())
        xml += messageTexts(details);
    return xml + "</t1rsp:ErrorCodeDescription>\n</t1rsp:ProcessingError>\n";
}

QByteArray CraServiceStandIn::t1Rejection(const QStringList &texts)
{
    return "<t1rsp:Rejection>\n" + messageTexts(texts) + "</t1rsp:Rejection>\n";
}

QByteArray CraServiceStandIn::t1SystemError(const QStringList &texts)
{
    return "<t1rsp:SystemError>\n" + messageTexts(texts) + "</t1rsp:SystemError>\n";
}

void CraServiceStandIn::queueFormAnswer(const FormAnswer &answer)
{
    FormReply reply;
    reply.answer = answer;
    m_forms.enqueue(reply);
}

// Shares the queue with queueFormAnswer, so answers of both kinds go out in the order they were
// queued. The raw mark makes answerFormFiling send this one unchanged.
void CraServiceStandIn::queueFormResponse(const LoopbackResponse &response)
{
    FormReply reply;
    reply.raw = true;
    reply.response = response;
    m_forms.enqueue(reply);
}

LoopbackResponse CraServiceStandIn::answer(const LoopbackRequest &request)
{
    // Tested before the path, so a GET to an unknown path gets 405 too.
    if (request.method != "POST")
        return LoopbackResponse::text(405, "POST only");
    if (request.path() == kT2Path)
        return answerT2(request);
    if (request.path() == kFormFilingPath)
        return answerFormFiling(request);
    return SoapServiceStandIn::answer(request);
}

LoopbackResponse CraServiceStandIn::answerT2(const LoopbackRequest &raw)
{
    const T2Request request = T2Request::read(raw);
    // Comes before the queues, so a malformed request gets a fault and leaves the queued answers
    // for later requests.
    if (!request.xml.wellFormed)
        return soapFault(QStringLiteral("soapenv:Client"), QStringLiteral("The request is not well-formed XML."));
    if (request.operation == QLatin1String("fileReturn")) {
        // A queued answer takes precedence over the attachment check, so it is sent even when no
        // return is attached.
        if (!m_filing.isEmpty())
            return m_filing.dequeue();
        if (request.attachment.isEmpty())
            return filingError(QStringLiteral("T2W002"), QStringLiteral("No return was attached."));
        // Six digits, so the first number is T2SI000001. The form service raises the same counter:
        // a form accepted next would get FF00000002.
        return filingConfirmation(QStringLiteral("T2SI%1").arg(++m_confirmations, 6, 10, QLatin1Char('0')), now());
    }
    if (request.operation == QLatin1String("preValidate")) {
        if (!m_preValidation.isEmpty())
            return m_preValidation.dequeue();
        return preValidation(QStringLiteral("true"), now());
    }
    return soapFault(QStringLiteral("soapenv:Client"), QStringLiteral("Unknown operation."));
}

LoopbackResponse CraServiceStandIn::answerFormFiling(const LoopbackRequest &raw)
{
    const FormFilingRequest request = FormFilingRequest::read(raw);
    FormReply reply;
    // Taken before the request is checked, unlike in answerT2, so a malformed request uses up a
    // queued answer. A ready-made response is sent even to such a request.
    if (!m_forms.isEmpty())
        reply = m_forms.dequeue();
    if (reply.raw)
        return reply.response;
    if (!request.xml.wellFormed)
        return soapFault(QStringLiteral("soapenv:Client"), QStringLiteral("The request is not well-formed XML."));

    // Only these two kinds are singled out. A T5 request changes element names but keeps the
    // t2ersp root, and any other kind is answered as a T2 EFILE request.
    const bool partnership = request.kind == QLatin1String("T5ReturnRequest");
    const bool netfile = request.kind == QLatin1String("T2NetfileReturnRequest");
    // Works on a copy whose null fields are filled in below. An empty but non-null string counts
    // as set, so a test can send an element with no text.
    FormAnswer a = reply.answer;
    // A number is generated only for these two result codes; with any other, the element is left
    // out unless the test supplied a number.
    if (a.transmissionNumber.isNull() && (a.resultCode == QLatin1String("480") || a.resultCode == QLatin1String("481")))
        a.transmissionNumber = QStringLiteral("FF%1").arg(++m_confirmations, 8, 10, QLatin1Char('0'));
    // Echoes the number from the request, read from the element that this kind of request uses.
    if (a.businessNumber.isNull())
        a.businessNumber = request.value(partnership ? QStringLiteral("PartnershipNumber")
                                                     : QStringLiteral("BusinessNumber"));
    if (a.taxYear.isNull())
        a.taxYear = request.value(QStringLiteral("TaxYear"));

    const QByteArray name = netfile ? "t2nrsp:T2NetfileReturnResponse" : "t2ersp:T2EfileReturnResponse";
    const QByteArray ns = netfile ? QByteArray("xmlns:t2nrsp=\"") + kT2nrspNamespace + "\""
                                  : QByteArray("xmlns:t2ersp=\"") + kT2erspNamespace + "\"";
    // Declares t1rsp on the root in every case, because the fragments placed in FileReturnResponse
    // use the prefix without declaring it.
    QByteArray content = "<" + name + " " + ns + " xmlns:t1rsp=\"" + kT1rspNamespace + "\">\n";
    content += element(partnership ? "T5ResultCode" : "T2ResultCode", a.resultCode);
    if (!a.transmissionNumber.isNull())
        content += element(partnership ? "TransmissionNumber" : "T2TransmissionNumber", a.transmissionNumber);
    if (!a.corporationName.isNull())
        content += element("CorporationName", a.corporationName);
    content += element(partnership ? "PartnershipNumber" : "BusinessNumber", a.businessNumber);
    content += element("TaxYear", a.taxYear);
    if (!a.fileReturnResponse.isEmpty())
        content += "<t1rsp:FileReturnResponse>\n" + a.fileReturnResponse + "</t1rsp:FileReturnResponse>\n";
    content += "</" + name + ">\n";
    return LoopbackResponse::text(200, soapEnvelope(content), kXmlType);
}
