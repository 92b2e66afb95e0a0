/*
 * Files an AT1 return with Alberta by wrapping the finished XML file in a SOAP envelope, posting
 * it and reading the verdict. CallAT1NetFile() runs the whole exchange and logs it; building and
 * parsing are separate steps with their own result codes. The outcome gathers in one
 * AT1NetfileResult, where code 0 means that no step has failed so far. It has to come in fresh,
 * because a code left from an earlier run would keep the answer from being parsed.
 */
#include "filing/at1netfileclient.h"

#include "filing/soapexchange.h"
#include "shell/t2appconfig.h"

#include <QFile>

namespace {

const char kHeadTemplate[] = ":/net/net/ws_at1netfile_head.xmt";
const char kTailTemplate[] = ":/net/net/ws_at1netfile_tail.xmt";
const char kServicePath[] = "/CITNetFile-PublicWebServices-context-root/CITReturnFilingSoap12HttpPort";

// The AT1 file is UTF-8; the request declares Latin-1. A "]]>" in the file
// would end the CDATA section early and let the rest act as markup of the
// envelope, so it is split across two sections.
QByteArray cdataContent(const QByteArray &utf8)
{
    // Converted first, so that the search runs on the bytes that are sent. "a]]>b" becomes
    // "a]]]]><![CDATA[>b", which a parser reads back as "a]]>b".
    QByteArray text = QString::fromUtf8(utf8).toLatin1();
    text.replace("]]>", "]]]]><![CDATA[>");
    return text;
}

void fail(AT1NetfileResult &result, int code, const CString &message)
{
    result.code = code;
    result.message = message;
}

} // namespace

int MakeAT1NetfileSoapRequest(const char *at1Path, std::string &request)
{
    const TemplateValues none;
    // Filled apart from request, so a head that fails leaves the caller's string untouched. After
    // a later failure request holds an incomplete envelope and must not be sent.
    std::string head;
    int rc = fillSoapTemplate(head, kHeadTemplate, none, 0);
    if (rc != TEMPLATE_OK)
        return rc;
    request = head;

    QFile file(QString::fromUtf8(at1Path ? at1Path : ""));
    if (!file.open(QIODevice::ReadOnly))
        return AT1_RESULT_FILE_NOT_READ;
    const QByteArray bytes = file.readAll();
    // An empty or half-read file is never sent as the return.
    if (file.error() != QFileDevice::NoError || bytes.isEmpty())
        return AT1_RESULT_FILE_NOT_READ;
    const QByteArray content = cdataContent(bytes);
    request.append(content.constData(), size_t(content.size()));

    return fillSoapTemplate(request, kTailTemplate, none, 0);
}

int CallAT1NetFile(const char *at1Path, AT1NetfileResult &result)
{
    const CString stamp = filingTextTimeStamp();
    const QString path = QString::fromUtf8(at1Path ? at1Path : "");
    CFilingLogs logs;
    logs.log(QStringLiteral("\n\n%1\nat1 = %2\n").arg(stamp.m_str, path).toUtf8());
    logs.flushLog();

    std::string request;
    const int built = MakeAT1NetfileSoapRequest(at1Path, request);
    const CT2AppConfig &settings = filingSettings();
    // Logged before the build result is tested, so in test mode the log also shows how far a
    // failed request got.
    if (settings.MODEDEBUG)
        logs.log(request + "\r\n");
    if (built != 0) {
        // Every build failure becomes -1 here, even the -100 of an unreadable file; the finer code
        // is not passed on.
        fail(result, AT1_RESULT_REQUEST_NOT_BUILT, "AT1 request creation failed.");
        logs.log(result.message.m_str.toUtf8() + '\n');
        return result.code;
    }

    logs.openResultFile();
    logs.result(stamp.m_str.toUtf8() + '\n');
    const std::string url = filingServiceUrl(settings.ABAT1WebServiceServer, QString::fromLatin1(kServicePath));
    result.host = settings.ABAT1WebServiceServer;

    const SoapExchange exchange =
        postSoapRequest(url, request, QStringLiteral("application/soap+xml; charset=iso-8859-1"));
    // Three outcomes: an exception gives -99, an answer leaves the code at 0 for the parser, and
    // no answer gives -101 with a text saying that the outcome is unknown.
    if (exchange.exception) {
        fail(result, AT1_RESULT_SEND_EXCEPTION,
             "Please try again, make sure Quorvin is permitted by firewall to use Internet.");
        logs.result(result.message.m_str.toUtf8() + '\n');
        logs.log(result.message.m_str.toUtf8() + '\n');
    } else if (exchange.answered) {
        logs.reply(url, exchange.reply);
    } else {
        fail(result, AT1_RESULT_NO_RESPONSE_ELEMENT, unknownOutcomeText(QStringLiteral("Alberta"), exchange));
    }
    logs.closeResultFile();
    logs.closeLog();

    // Parsed only when an answer came, so the message of a failed exchange is not overwritten by a
    // parsing error.
    if (result.code == 0)
        ParseAT1NetfileResponse(exchange.reply, result);
    return result.code;
}

// Needs result.code to be 0 on entry, since the confirmation test at the end is skipped otherwise.
// Messages are added to those already in result.
int ParseAT1NetfileResponse(const std::string &response, AT1NetfileResult &result)
{
    TiXmlDocument doc;
    TiXmlElement *answer =
        parseSoapAnswer(doc, response) ? childElement(doc.RootElement(), {"S:Body", "fileReturnResponse"}) : nullptr;
    if (!answer) {
        fail(result, AT1_RESULT_NO_RESPONSE_ELEMENT, "cannot find response element");
        return result.code;
    }
    TiXmlElement *item = answer->FirstChildElement("return");
    if (!item) {
        fail(result, AT1_RESULT_NO_RETURN_ELEMENT, "cannot find return");
        return result.code;
    }

    // Starts at the first "return" but then visits each following sibling, whatever its name.
    for (; item; item = item->NextSiblingElement()) {
        const CString code = childText(item, {"code"});
        const CString type = childText(item, {"type"});
        if (code.CompareNoCase("30001") == 0) {
            result.confirmation = type;
        } else if (code.CompareNoCase("30002") == 0 || code.CompareNoCase("30003") == 0) {
            result.messages.push_back(type);
        } else if (code.CompareNoCase("30004") == 0) {
            result.messages.push_back(QStringLiteral("Alberta Corporation Account Number: ") + type.m_str);
        } else if (code.CompareNoCase("30005") == 0) {
            result.messages.push_back(QStringLiteral("Taxation Year End: ") + type.m_str);
        } else if (code.CompareNoCase("30006") == 0) {
            // A code that starts with "30" and is not named above is passed over. Anything else,
            // an empty code included, is a rejection and ends the reading. With 30001 followed by
            // 20015 the result is -103 although confirmation is filled, so callers must look at
            // code first.
            result.messages.push_back(QStringLiteral("Receipt Date / Timestamp: ") + type.m_str);
        } else if (!code.m_str.startsWith(QLatin1String("30"))) {
            result.errorCode = code;
            fail(result, AT1_RESULT_REJECTED, type);
            return result.code;
        }
    }

    // An answer without errors is not yet a filing: only the confirmation
    // number shows that Alberta took the return.
    if (result.code == 0 && result.confirmation.IsEmpty())
        fail(result, AT1_RESULT_NO_CONFIRMATION,
             "No confirmation number was received from Alberta, so the return is not recorded as filed. "
             "Check its status with Alberta before filing again.");
    return result.code;
}
