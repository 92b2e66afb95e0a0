/*
 * Carries the shared steps of a SOAP filing: stamping and logging, filling a request template,
 * posting it and picking values out of the XML answer. Both post functions go through runExchange,
 * which turns a reply, a timeout, another failure or an exception into one SoapExchange, so
 * callers need no try block. The log methods act on a file only while it is open, and a write
 * failure closes it, which is how a broken log drops out without disturbing the filing.
 */
#include "filing/soapexchange.h"

#include "core/dates.h"
#include "net/webclient.h"
#include "shell/tabwndapp.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <exception>

const char kMaskedSecret[] = "********";

const CT2AppConfig &filingSettings()
{
    if (TabWndApp *app = GetTabWndApp())
        return app->config;
    // Static, so the returned reference stays valid after the call.
    static const CT2AppConfig defaults;
    return defaults;
}

std::string filingServiceUrl(const CString &host, const QString &path)
{
    return (QStringLiteral("https://") + host.m_str + path).toStdString();
}

CString filingTimeStamp()
{
    CString now;
    GetCurTime(now);
    return now;
}

CString filingTextTimeStamp()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
}

// ---- logs

CFilingLogs::CFilingLogs()
{
    open(m_log, false, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

CFilingLogs::~CFilingLogs()
{
    finish(m_result);
    finish(m_log);
}

void CFilingLogs::openResultFile()
{
    open(m_result, true, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void CFilingLogs::open(QFile &file, bool resultFile, QIODevice::OpenMode mode)
{
    TabWndApp *app = GetTabWndApp();
    // Without an application or a run folder the file stays closed, and every later write to it
    // returns at once.
    if (!app || app->runFolder.IsEmpty())
        return;
    CString path;
    app->getCIFLogFilePath(path, resultFile);
    file.setFileName(path.m_str);
    if (!file.open(mode))
        note(file);
}

void CFilingLogs::write(QFile &file, const QByteArray &bytes)
{
    if (!file.isOpen())
        return;
    // A short write counts as a failure too. Closing the file makes the isOpen test above skip all
    // later writes, so the failure is noted once.
    if (file.write(bytes) != bytes.size()) {
        note(file);
        file.close();
    }
}

void CFilingLogs::flushLog()
{
    // Written bytes may still sit in QFile's buffer, so a full disk can show up here although
    // write accepted them.
    if (m_log.isOpen() && !m_log.flush()) {
        note(m_log);
        m_log.close();
    }
}

void CFilingLogs::reply(const std::string &url, const std::string &reply)
{
    result(url + reply);
    log(reply);
}

void CFilingLogs::finish(QFile &file)
{
    if (!file.isOpen())
        return;
    // Closing writes out what is still buffered, so the error is read afterwards; asked earlier,
    // it would miss a failure of that last write.
    file.close();
    if (file.error() != QFileDevice::NoError)
        note(file);
}

void CFilingLogs::note(const QFile &file)
{
    if (TabWndApp *app = GetTabWndApp())
        app->writeLog(QStringLiteral("filing log not written: %1 (%2)").arg(file.fileName(), file.errorString()));
}

// ---- requests

TemplateValues maskedValues(const TemplateValues &values, std::initializer_list<const char *> keys,
                            const CString &mask)
{
    TemplateValues masked = values;
    for (const char *key : keys) {
        // Looked up with find, since operator[] would add a key the request does not have. The
        // caller's values stay unmasked for the real request.
        auto it = masked.find(key);
        if (it != masked.end())
            it->second = mask;
    }
    return masked;
}

int fillSoapTemplate(std::string &out, const char *resource, const TemplateValues &values, int mode)
{
    return processTemplatePart(out, resource, values, XMLESCAPE_DEFAULT | mode);
}

// ---- exchange

namespace {

// Runs one call of a fresh client and sorts its outcome.
template <typename Call>
SoapExchange runExchange(const std::string &url, Call call)
{
    SoapExchange exchange;
    try {
        QWebClient client(url.c_str());
        exchange.answered = call(client, exchange.reply);
        if (!exchange.answered) {
            // Only a timeout replaces the reply with the client's error text. After other failures
            // the reply keeps whatever the call left in it, such as an error body.
            exchange.timedOut = client.hasTimedOut();
            if (exchange.timedOut)
                exchange.reply = client.lastError().toStdString();
        }
    } catch (const std::exception &) {
        // Starts over from a blank exchange, so no half-filled reply or flag survives next to
        // exception.
        exchange = SoapExchange();
        exchange.exception = true;
    } catch (...) {
        exchange = SoapExchange();
        exchange.exception = true;
    }
    return exchange;
}

} // namespace

SoapExchange postSoapRequest(const std::string &url, const std::string &body, const QString &contentType)
{
    return runExchange(url, [&](QWebClient &client, std::string &reply) {
        return client.postSoapXML(body, contentType, nullptr, nullptr, reply);
    });
}

SoapExchange postSoapWithAttachment(const std::string &url, const CString &envelope,
                                    const std::string &attachment)
{
    return runExchange(url, [&](QWebClient &client, std::string &reply) {
        QString answer;
        const bool ok = client.callSoapT2(envelope, attachment, answer);
        // Copied whether or not the call succeeded, so that an error body reaches the caller.
        reply = answer.toStdString();
        return ok;
    });
}

CString unknownOutcomeText(const QString &service, const SoapExchange &exchange)
{
    // An exchange that threw has timedOut false and gets the general reason. Both texts go into
    // one arg call, so a percent sign in the reason is not taken for a placeholder.
    const QString reason = exchange.timedOut ? QString::fromStdString(exchange.reply)
                                             : QStringLiteral("no connection, or an HTTP error");
    return QStringLiteral("No answer was received from %1 (%2). The outcome of this filing is unknown: "
                          "check its status with %1 before filing again.")
        .arg(service, reason);
}

// ---- answers

bool parseSoapAnswer(TiXmlDocument &doc, const std::string &utf8)
{
    doc.Parse(utf8.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error() && doc.RootElement();
}

TiXmlElement *childElement(TiXmlElement *parent, std::initializer_list<const char *> path)
{
    TiXmlElement *element = parent;
    for (const char *name : path) {
        // A missing step ends the walk with null: for the path a, b without an element a, b is not
        // looked up. An empty path gives parent itself.
        if (!element)
            break;
        element = element->FirstChildElement(name);
    }
    return element;
}

CString elementText(const TiXmlElement *element)
{
    // GetText gives null when the element's first child is not text, for example when it holds a
    // nested element.
    const char *text = element ? element->GetText() : nullptr;
    return QString::fromUtf8(text ? text : "");
}

CString childText(TiXmlElement *parent, std::initializer_list<const char *> path)
{
    return elementText(childElement(parent, path));
}

QStringList siblingTexts(const TiXmlElement *first)
{
    QStringList texts;
    // Names are not compared, so a sibling of another name adds its text too, and an empty one
    // adds an empty string to keep positions aligned.
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement())
        texts << elementText(e).m_str;
    return texts;
}
