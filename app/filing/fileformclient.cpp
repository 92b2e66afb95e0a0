/*
 * Files a form's XML through a SOAP service and turns the answer into a FileFormResult.
 * CallFileFormService cuts the form out of its file, wraps it in an envelope, posts it and passes
 * the reply to ParseFileFormServiceResponse, logging along the way. ExtractFormXml stops once the
 * request is built. The return code tells how far the exchange got, while resultCode and message
 * carry what the service said, so a caller needs both.
 */
#include "filing/fileformclient.h"

#include "filing/soapexchange.h"
#include "shell/t2appconfig.h"
#include "util/filehelpers.h"

#include <QStringList>

namespace {

const char kServicePath[] = "/ebci/efes/frrms/ws/services/FileFormService";
// The opening tag has no ">" so that it also matches when attributes or namespaces follow the
// name.
const char kT1135Open[] = "<t1135:ForeignIncomeVerificationStatement";
const char kT1135Close[] = "</t1135:ForeignIncomeVerificationStatement>";
const char kRequestFailed[] = "T1135 online request failed.";
const char kFirewallText[] = "Make sure Quorvin is allowed to use Internet by firewall.";

struct Envelope
{
    const char *first;
    const char *closing;
};

Envelope envelopeFor(bool partnership, bool webAccessCode)
{
    // Partnership is tested first, so it wins when both flags are true.
    if (partnership)
        return {":/net/net/ws_t5_head.xmt", ":/net/net/ws_t5_tail.xmt"};
    if (webAccessCode)
        return {":/net/net/frrms_nf_head.xmt", ":/net/net/frrms_nf_tail.xmt"};
    return {":/net/net/frrms_ef_head.xmt", ":/net/net/frrms_ef_tail.xmt"};
}

// The form's root element as it stands in the file.
bool readFormXml(int formType, const char *xmlPath, std::string &formXml)
{
    std::string text;
    if (formType != FILEFORM_TYPE_T1135
        || loadFileToString(CString(QString::fromUtf8(xmlPath ? xmlPath : "")), text, LOADFILE_UTF8) != 0)
        return false;
    const size_t open = text.find(kT1135Open);
    const size_t close = text.find(kT1135Close);
    // Both tags must be present and in this order; a closing tag ahead of the opening one would
    // make the length below wrap round.
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    // Cuts from the opening tag through the end of the closing one, dropping an XML declaration,
    // which may not stand inside the envelope. sizeof counts the ending null, hence the -1: with
    // the tags at 40 and 500 and a closing tag of 43 characters, 500 + 44 - 1 - 40 copies 503.
    formXml = text.substr(open, close + sizeof(kT1135Close) - 1 - open);
    return true;
}

QString withApostrophes(QString text)
{
    // Turns the typographic apostrophe U+2019 into the plain ASCII one.
    return text.replace(QChar(0x2019), QLatin1Char('\''));
}

// Each text followed by a line break.
QString eachOnALine(const TiXmlElement *first)
{
    QString text;
    for (const QString &line : siblingTexts(first))
        text += line + QStringLiteral("\r\n");
    return text;
}

// The whole answer is the starting text. An English message replaces it, while the error code and
// the detail lines are added to whatever is there, so without a message they follow the raw
// answer.
QString processingErrorText(TiXmlElement *error, const QString &whole)
{
    QString text = whole;
    if (TiXmlElement *message = childElement(error, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}))
        text = elementText(message).m_str + QStringLiteral("\r\n\r\n");
    if (TiXmlElement *code = childElement(error, {"t1rsp:ErrorCodeDescription", "t1rsp:ErrorCode"}))
        text += QStringLiteral("Error code: (%1)\r\n").arg(elementText(code).m_str);
    if (TiXmlElement *detail =
            childElement(error, {"t1rsp:ErrorCodeDescription", "t1rsp:EnglishMessage", "t1rsp:MessageText"}))
        text += QStringLiteral("Error Message:\r\n") + siblingTexts(detail).join(QStringLiteral("\r\n"));
    return text;
}

// The message of an answer that was neither accepted nor a processing error.
QString refusalText(TiXmlElement *answer, const QString &whole)
{
    TiXmlElement *reply = childElement(answer, {"t1rsp:FileReturnResponse"});
    TiXmlElement *rejection = childElement(reply, {"t1rsp:Rejection"});
    TiXmlElement *processing = childElement(reply, {"t1rsp:ProcessingError"});
    TiXmlElement *system = childElement(reply, {"t1rsp:SystemError"});
    // Stays the result when none of the expected elements is found, so the user still sees what
    // the service sent.
    QString text = whole;
    // A rejection comes before a system error, and a system error before a processing error, when
    // the reply holds more than one.
    if (rejection) {
        if (TiXmlElement *m = childElement(rejection, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}))
            text = eachOnALine(m);
    } else if (processing && !system) {
        text = processingErrorText(processing, whole);
    } else if (system) {
        if (TiXmlElement *m = childElement(system, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}))
            text = eachOnALine(m);
    }
    return withApostrophes(text);
}

} // namespace

int ExtractFormXml(bool partnership, bool webAccessCode, int formType, const std::map<std::string, CString> &vars,
                   const char *xmlPath, std::string &request)
{
    std::string formXml;
    if (!readFormXml(formType, xmlPath, formXml))
        return FILEFORM_RESULT_REQUEST_NOT_BUILT;
    // Passes on the builder's own code, so a caller can tell a failed closing part from a failed
    // opening; CallFileFormService reports both as FILEFORM_RESULT_REQUEST_NOT_BUILT.
    return MakeFileFormServiceRequest(partnership, webAccessCode, request, vars, formXml);
}

int MakeFileFormServiceRequest(bool partnership, bool webAccessCode, std::string &request,
                               const std::map<std::string, CString> &vars, const std::string &formXml)
{
    // The request is cleared first and assigned only after every part is built, so a failure
    // leaves it empty and not half made.
    request.clear();
    const Envelope envelope = envelopeFor(partnership, webAccessCode);
    std::string text;
    if (fillSoapTemplate(text, envelope.first, vars, TEMPLATE_MODE_UTF8) != TEMPLATE_OK)
        return FILEFORM_RESULT_REQUEST_NOT_BUILT;
    text += formXml;
    // The closing part is filled with an empty set of values; the caller's variables go into the
    // opening part only.
    if (fillSoapTemplate(text, envelope.closing, TemplateValues(), TEMPLATE_MODE_UTF8) != TEMPLATE_OK)
        return FILEFORM_RESULT_CLOSING_NOT_BUILT;
    request = text;
    return FILEFORM_RESULT_OK;
}

int CallFileFormService(bool webAccessCode, int formType, const std::map<std::string, CString> &vars,
                        const char *xmlPath, FileFormResult &result)
{
    const CString stamp = filingTextTimeStamp();
    CFilingLogs logs;
    logs.log(QStringLiteral("\n\n%1\n").arg(stamp.m_str).toUtf8());
    // Flushed before the request is built, so the log shows an attempt even when the steps after
    // it fail.
    logs.flushLog();

    // The presence of the key decides, even with an empty value. The same flag must reach the
    // parser, which looks for differently named elements for a partnership.
    const bool partnership = vars.count("ptnrshipID") > 0;
    std::string formXml;
    std::string request;
    // A failure here returns before the result file is opened and before anything is posted;
    // result.host is not set either.
    if (!readFormXml(formType, xmlPath, formXml)
        || MakeFileFormServiceRequest(partnership, webAccessCode, request, vars, formXml) != FILEFORM_RESULT_OK) {
        result.message = kRequestFailed;
        logs.log(QByteArray(kRequestFailed) + '\n');
        return FILEFORM_RESULT_REQUEST_NOT_BUILT;
    }

    const CT2AppConfig &settings = filingSettings();
    logs.openResultFile();
    if (settings.MODEDEBUG) {
        // Debug mode logs a second request, built from values that went through maskedValues for
        // the password and the code. Logging the request variable instead would write out the
        // credentials that are sent.
        std::string shown;
        MakeFileFormServiceRequest(partnership, webAccessCode, shown, maskedValues(vars, {"password", "WAC"}, ""),
                                   formXml);
        logs.result(shown);
    } else {
        logs.result(stamp.m_str.toUtf8() + '\n');
    }

    const std::string url = filingServiceUrl(settings.T2WebServiceServer, QString::fromLatin1(kServicePath));
    result.host = settings.T2WebServiceServer;
    const SoapExchange exchange = postSoapRequest(url, request, QStringLiteral("text/xml; charset=UTF-8"));
    int rc;
    // The exception is tested before the missing answer, and only a real answer reaches the
    // parser. In the first two cases resultCode is not touched, so the caller has to go by the
    // return code.
    if (exchange.exception) {
        rc = FILEFORM_RESULT_SEND_EXCEPTION;
        result.message = kFirewallText;
        logs.result(QStringLiteral("%1 error=%2\n").arg(QLatin1String(kFirewallText)).arg(rc).toUtf8());
    } else if (!exchange.answered) {
        rc = FILEFORM_RESULT_NO_REPLY;
        result.message = unknownOutcomeText(QStringLiteral("the CRA"), exchange);
        logs.result(QStringLiteral("Filinge failed, error=%1.\n").arg(rc).toUtf8());
    } else {
        logs.result(exchange.reply);
        logs.log(exchange.reply);
        rc = ParseFileFormServiceResponse(partnership, exchange.reply, result);
    }
    logs.closeResultFile();
    logs.log(QByteArray("\n\n"));
    logs.closeLog();
    return rc;
}

int ParseFileFormServiceResponse(bool partnership, const std::string &response, FileFormResult &result)
{
    TiXmlDocument doc;
    if (!parseSoapAnswer(doc, response)) {
        result.resultCode = "-1";
        result.message = "response parse error";
        return FILEFORM_RESULT_NOT_XML;
    }
    TiXmlElement *body = childElement(doc.RootElement(), {"soapenv:Body"});
    TiXmlElement *answer = childElement(body, {"t2ersp:T2EfileReturnResponse"});
    // The service answers under one of two element names, so the second is tried when the first is
    // absent.
    if (!answer)
        answer = childElement(body, {"t2nrsp:T2NetfileReturnResponse"});
    // Clears a code left from an earlier use of result. A SOAP fault then returns
    // FILEFORM_RESULT_OK with an empty resultCode, so success must be judged by "480" or "481" and
    // not by the return value.
    result.resultCode.Empty();

    if (!answer) {
        if (TiXmlElement *fault = childElement(body, {"soapenv:Fault"})) {
            TiXmlElement *text = childElement(fault, {"faultstring"});
            result.message = text ? elementText(text) : CString("XML fault error");
            return FILEFORM_RESULT_OK;
        }
        result.resultCode = "-1";
        result.message = "Efile error, nor fault error";
        return FILEFORM_RESULT_NOT_RECOGNISED;
    }

    const QString whole = QString::fromStdString(response);
    // The raw answer is the message until a more precise text is found below.
    result.message = whole;
    result.resultCode = childText(answer, {partnership ? "T5ResultCode" : "T2ResultCode"});
    // A reference into result, valid for the tests below because resultCode is not assigned again.
    const QString &code = result.resultCode.m_str;
    if (code == QLatin1String("480") || code == QLatin1String("481")) {
        result.transmissionNumber = childText(answer, {partnership ? "TransmissionNumber" : "T2TransmissionNumber"});
        result.corporationName = childText(answer, {"CorporationName"});
        result.businessNumber = childText(answer, {partnership ? "PartnershipNumber" : "BusinessNumber"});
        result.taxYear = childText(answer, {"TaxYear"});
        if (TiXmlElement *m = childElement(answer, {"t1rsp:FileReturnResponse", "t1rsp:Confirmation",
                                                    "t1rsp:EnglishMessage", "t1rsp:MessageText"}))
            result.message = elementText(m);
        return FILEFORM_RESULT_OK;
    }
    if (code == QLatin1String("184")) {
        TiXmlElement *description =
            childElement(answer, {"t1rsp:FileReturnResponse", "t1rsp:ProcessingError", "t1rsp:ErrorCodeDescription"});
        // The code is appended to the raw answer, and a message found next replaces both. The
        // appended code is therefore seen only when there is no message text.
        if (TiXmlElement *c = childElement(description, {"t1rsp:ErrorCode"}))
            result.message += elementText(c);
        if (TiXmlElement *m = childElement(description, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}))
            result.message = elementText(m);
        return FILEFORM_RESULT_OK;
    }
    result.message = refusalText(answer, whole);
    return FILEFORM_RESULT_OK;
}
