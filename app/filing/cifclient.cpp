/*
 * Builds the two SOAP requests of the filing service, sends them and turns the answers into a
 * CIFResultStruct. Both calls take the service address from the filing settings, open the logs,
 * post, record the exchange and pass the reply to their parser. The filing call makes its own
 * envelope and attaches the file, while the pre-validation call gets an envelope made beforehand.
 * The parsers share responseElementOf, which fills in a failure first, so they replace only what
 * the answer tells them. Callers should go by the return code.
 */
#include "filing/cifclient.h"

#include "filing/soapexchange.h"
#include "shell/t2appconfig.h"

#include <QFile>

namespace {

const char kFilingTemplate[] = ":/net/net/t2cif01.xmt";
const char kPreValidateTemplate[] = ":/net/net/prevali01.xmt";
const char kFilingResponse[] = "tgif:FileReturnResponse";
const char kPreValidateResponse[] = "tgif:PreValidateResponse";

// The envelope that is sent and the masked one for the log both start from this map, so the two
// differ in nothing but the masked values.
TemplateValues tokenValues(const std::string &user, const std::string &password)
{
    TemplateValues values;
    values["efilerid"] = QString::fromStdString(user);
    values["password"] = QString::fromStdString(password);
    return values;
}

int fillFilingEnvelope(CString &request, const TemplateValues &values)
{
    request.Empty();
    std::string latin1;
    const int rc = fillSoapTemplate(latin1, kFilingTemplate, values, 0);
    // Latin-1 maps each byte to one character, so nothing is lost whatever bytes the engine wrote.
    // The pre-validation envelope is filled in UTF-8 mode instead and stays a byte string.
    request = QString::fromLatin1(latin1.data(), int(latin1.size()));
    return rc;
}

// With a Web Access Code the user name is the code itself, so it is masked
// as well as the password.
CString envelopeForLog(const std::string &user, const std::string &password)
{
    const TemplateValues values = tokenValues(user, password);
    // An empty password is the mark of a Web Access Code. An EFILER number that comes with a
    // password stays readable in the log.
    const TemplateValues shown = password.empty() ? maskedValues(values, {"efilerid", "password"}, kMaskedSecret)
                                                  : maskedValues(values, {"password"}, kMaskedSecret);
    CString envelope;
    fillFilingEnvelope(envelope, shown);
    return envelope;
}

// The file as the service expects it: its bytes, every line ended by a line
// feed. An empty file is refused like an unreadable one: it is never sent.
bool readFilingFile(const std::string &path, std::string &text, QString &problem)
{
    QFile file(QString::fromStdString(path));
    // Text mode turns each CR LF into a single LF while reading, which gives the line ends the
    // service expects.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading broke off, so without this check part of a
    // return could be sent as the whole.
    if (file.error() != QFileDevice::NoError) {
        problem = file.errorString();
        return false;
    }
    if (bytes.isEmpty()) {
        problem = QStringLiteral("the file is empty");
        return false;
    }
    // A last line without a line break gets one: "A", CR LF, "B" is sent as "A", LF, "B", LF.
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    text.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

QByteArray utf8(const CString &text)
{
    return text.m_str.toUtf8();
}

// Closes the logs of an exchange of the T2 service, the reply in both.
void recordExchange(CFilingLogs &logs, const std::string &url, const SoapExchange &exchange)
{
    // Without an answer there is no reply to write, but the files are closed all the same. The
    // callers open the result file before they post.
    if (exchange.answered)
        logs.reply(url, exchange.reply);
    logs.closeResultFile();
    logs.log(QByteArray("\n"));
    logs.closeLog();
}

// The first of the two texts that is not empty.
CString eitherText(TiXmlElement *parent, const char *first, const char *second)
{
    // An element that is present but empty falls through to the second name, just like a missing
    // one.
    const CString text = childText(parent, {first});
    return text.IsEmpty() ? childText(parent, {second}) : text;
}

// The service's error message; the two answers prefer the texts under
// opposite names.
int setRejected(CIFResultStruct &result, TiXmlElement *error, bool prefixedFirst)
{
    const char *text[] = {"tgif:EnglishMessageText", "EnglishMessageText"};
    const char *code[] = {"tgif:ErrorCode", "ErrorCode"};
    // The index picks the name to try first and 1 - first the other one: filing passes false and
    // starts with the plain names, pre-validation passes true. Text and code fall back separately,
    // so one may come from a prefixed element and the other from a plain one.
    const int first = prefixedFirst ? 0 : 1;
    result.status = 1;
    result.message = eitherText(error, text[first], text[1 - first]);
    result.errorCode = eitherText(error, code[first], code[1 - first]);
    return CIF_RESULT_REJECTED;
}

// Sets only the status and the message; time stamp and error code are left to the caller.
void setUnreadable(CIFResultStruct &result, const CString &message)
{
    result.status = -1;
    result.message = message;
}

// Root, "soapenv:Body", then the response element. Null, with the result
// saying why, when the answer has none of it.
TiXmlElement *responseElementOf(TiXmlDocument &doc, const std::string &answer, const char *responseElement,
                                CIFResultStruct &result)
{
    // These stand unless a parser replaces them. An accepted answer leaves errorCode at "-1", so
    // success must be read from the status or the return code, not from errorCode.
    result.timestamp = filingTimeStamp();
    result.errorCode = "-1";
    if (!parseSoapAnswer(doc, answer)) {
        setUnreadable(result, "cannot find root node");
        return nullptr;
    }
    // The element returned belongs to doc, which is why the caller supplies the document and must
    // keep it alive while using the element.
    TiXmlElement *response = childElement(doc.RootElement(), {"soapenv:Body", responseElement});
    if (!response)
        setUnreadable(result, QStringLiteral("cannot find %1").arg(QString::fromUtf8(responseElement)));
    return response;
}

} // namespace

int MakeCIFSoapRequest(CString &request, const std::string &efilerId, const std::string &password)
{
    return fillFilingEnvelope(request, tokenValues(efilerId, password));
}

int MakePreValidateRequest(std::string &request, const std::map<std::string, CString> &vars)
{
    request.clear();
    return fillSoapTemplate(request, kPreValidateTemplate, vars, TEMPLATE_MODE_UTF8);
}

int CallCRAFileReturn(const std::string &user, const std::string &password, const std::string &corPath,
                      CIFResultStruct &result)
{
    // Taken once, so the log entry and the result of an unreadable file carry the same time.
    const CString now = filingTimeStamp();
    CFilingLogs logs;
    logs.log(utf8(QStringLiteral("\n\n%1\ncor file = %2\n").arg(now.m_str, QString::fromStdString(corPath))));
    logs.flushLog();

    CString envelope;
    MakeCIFSoapRequest(envelope, user, password);
    const CT2AppConfig &settings = filingSettings();
    // Only the masked copy goes to the log; envelope itself holds the real credentials.
    if (settings.MODEDEBUG)
        logs.log(utf8(envelopeForLog(user, password)) + '\n');

    std::string corText;
    QString problem;
    const bool read = readFilingFile(corPath, corText, problem);
    // Opened before the outcome of the read is looked at, because the failure text below is
    // written to this file as well.
    logs.openResultFile();
    const std::string url = filingServiceUrl(settings.T2WebServiceServer, settings.T2WebServiceURL);
    result.host = settings.T2WebServiceServer.m_str.toStdString();

    if (!read) {
        // No answer is parsed on this path, so the failure values that responseElementOf would set
        // are filled in here.
        result.timestamp = now;
        result.errorCode = "-1";
        setUnreadable(result, QStringLiteral("The internet-filing file %1 cannot be read (%2); nothing was sent.")
                                  .arg(QString::fromStdString(corPath), problem));
        logs.result(utf8(result.message) + '\n');
        logs.log(utf8(result.message) + '\n');
        return CIF_RESULT_FILE_NOT_READ;
    }

    const SoapExchange exchange = postSoapWithAttachment(url, envelope, corText);
    recordExchange(logs, url, exchange);

    if (!exchange.answered) {
        // The return may have reached the CRA: never reported as anything
        // but a failure whose outcome the user must check.
        setUnreadable(result, unknownOutcomeText(QStringLiteral("the CRA"), exchange));
        return CIF_RESULT_NO_CONNECTION;
    }
    return ParseFileReturnResponse(kFilingResponse, QString::fromStdString(exchange.reply), result);
}

int CallCRAPreValidate(const std::string &request, CIFResultStruct &result)
{
    CFilingLogs logs;
    // The request holds the password, so it is not logged here, not even in debug mode.
    logs.log(utf8(QStringLiteral("\n\n%1 - pre-validate\n\n").arg(filingTimeStamp().m_str)));
    logs.flushLog();

    logs.openResultFile();
    const CT2AppConfig &settings = filingSettings();
    const std::string url = filingServiceUrl(settings.T2WebServiceServer, settings.T2WebServiceURL);
    result.host = settings.T2WebServiceServer.m_str.toStdString();

    // The charset named here must match the UTF-8 mode in which MakePreValidateRequest fills the
    // envelope.
    const SoapExchange exchange = postSoapRequest(url, request, QStringLiteral("text/xml; charset=UTF-8"));
    recordExchange(logs, url, exchange);

    // The result has received nothing but the host at this point; the return code alone tells that
    // no answer came.
    if (!exchange.answered)
        return CIF_RESULT_NO_CONNECTION;
    return ParsePreValidateResponse(kPreValidateResponse, exchange.reply, result);
}

int ParseFileReturnResponse(const char *responseElement, const QString &answer, CIFResultStruct &result)
{
    TiXmlDocument doc;
    TiXmlElement *response = responseElementOf(doc, answer.toStdString(), responseElement, result);
    if (!response)
        return CIF_RESULT_FILING_ANSWER_UNREADABLE;

    // A confirmation is looked for before an error, so an answer holding both counts as filed. The
    // service's own time then replaces the local one.
    if (TiXmlElement *confirmation = childElement(response, {"tgif:ReturnConfirmation"})) {
        result.status = 0;
        result.confirmation = childText(confirmation, {"tgif:ConfirmationNumber"});
        result.timestamp = childText(confirmation, {"tgif:TimestampDateTime"});
        return CIF_RESULT_OK;
    }
    if (TiXmlElement *error = childElement(response, {"tgif:ReturnError", "tgif:ErrorMessage"}))
        return setRejected(result, error, false);
    setUnreadable(result, "cannot find <ErrorMessage>");
    return CIF_RESULT_FILING_ANSWER_UNREADABLE;
}

int ParsePreValidateResponse(const char *responseElement, const std::string &answer, CIFResultStruct &result)
{
    TiXmlDocument doc;
    TiXmlElement *response = responseElementOf(doc, answer, responseElement, result);
    if (!response)
        return CIF_RESULT_PREVALIDATE_ANSWER_UNREADABLE;

    // Both are stored before the flag is judged, so after a refusal confirmation holds the flag's
    // text, such as "false", and the local time stamp is gone.
    result.confirmation = childText(response, {"tgif:PreValidationSuccessful"});
    result.timestamp = childText(response, {"tgif:TimestampDateTime"});
    if (result.confirmation.CompareNoCase("true") == 0) {
        result.status = 0;
        return CIF_RESULT_OK;
    }
    if (TiXmlElement *error = childElement(response, {"tgif:ErrorMessage"}))
        return setRejected(result, error, true);
    setUnreadable(result, "cannot find <ErrorMessage>");
    // This parser has its own code, -1, where the filing parser returns 255, so a caller can tell
    // which answer was unreadable.
    return CIF_RESULT_PREVALIDATE_ANSWER_UNREADABLE;
}
