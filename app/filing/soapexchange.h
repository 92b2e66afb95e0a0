#ifndef SOAPEXCHANGE_H
#define SOAPEXCHANGE_H

#include "core/cstring.h"
#include "util/templateengine.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <string>

#include <tinyxml.h>

class CT2AppConfig;

// What the SOAP clients of the filing services share: settings, the two
// filing logs, request templates, the exchange itself and reading answers.

// The application's settings, or the built-in defaults without an
// application object.
const CT2AppConfig &filingSettings();

// "https://" + host + path.
std::string filingServiceUrl(const CString &host, const QString &path);

// The current local time as the logs and results of the CRA T2 client show
// it ("yyyy-MM-dd HH:mm:ss"), and in Qt's text form, in English whatever the
// user's locale, as the Alberta and form-filing logs show it.
CString filingTimeStamp();
CString filingTextTimeStamp();

// The filing logs of the run folder: "CIFlog.txt", appended to, and
// "CIFresult.txt", rewritten by every call. A log that cannot be opened or
// written is noted in the program log and left alone from then on; it never
// changes the outcome of a filing.
class CFilingLogs
{
public:
    CFilingLogs();  // opens the running log
    ~CFilingLogs(); // closes both

    void openResultFile();
    bool hasLog() const { return m_log.isOpen(); }
    bool hasResult() const { return m_result.isOpen(); }

    void log(const QByteArray &bytes) { write(m_log, bytes); }
    void log(const std::string &bytes) { log(QByteArray(bytes.data(), int(bytes.size()))); }
    void result(const QByteArray &bytes) { write(m_result, bytes); }
    void result(const std::string &bytes) { result(QByteArray(bytes.data(), int(bytes.size()))); }
    void flushLog();
    // A reply: the address and the reply in the result file, the reply in
    // the running log.
    void reply(const std::string &url, const std::string &reply);

    void closeResultFile() { finish(m_result); }
    void closeLog() { finish(m_log); }

private:
    void open(QFile &file, bool resultFile, QIODevice::OpenMode mode);
    void write(QFile &file, const QByteArray &bytes);
    void finish(QFile &file);
    void note(const QFile &file);

    QFile m_log;
    QFile m_result;
};

// Stands in the logs for a password or a web access code.
extern const char kMaskedSecret[];

// A copy of the values in which the named ones read mask instead.
TemplateValues maskedValues(const TemplateValues &values, std::initializer_list<const char *> keys,
                            const CString &mask);

// Fills a request template with every value XML-escaped; mode adds
// TEMPLATE_MODE_UTF8 for UTF-8 output (else Latin-1).
int fillSoapTemplate(std::string &out, const char *resource, const TemplateValues &values, int mode);

// One exchange with a service.
struct SoapExchange
{
    bool answered = false;  // a reply came and the client took it
    bool timedOut = false;  // no reply within the client's time limit
    bool exception = false; // the call itself threw
    std::string reply;      // the reply body; after a failure the client's error text or error body
};

// A plain SOAP post without HTTP authentication (the credentials travel in
// the envelope).
SoapExchange postSoapRequest(const std::string &url, const std::string &body, const QString &contentType);
// The envelope and an attached text as one multipart/related message.
SoapExchange postSoapWithAttachment(const std::string &url, const CString &envelope,
                                    const std::string &attachment);

// The failure text of a filing that got no answer: the service may have
// received it, so the user must check before filing again.
CString unknownOutcomeText(const QString &service, const SoapExchange &exchange);

// Reading answers. Element names are matched exactly, prefixes included: an
// answer with other names is not the service's.

// False when the text is no complete XML document with a root element; a
// cut-off answer is never read in part.
bool parseSoapAnswer(TiXmlDocument &doc, const std::string &utf8);
// The element at the end of the path of child names below parent, or null.
TiXmlElement *childElement(TiXmlElement *parent, std::initializer_list<const char *> path);
// The element's text (UTF-8), "" for a null element or one without text.
CString elementText(const TiXmlElement *element);
CString childText(TiXmlElement *parent, std::initializer_list<const char *> path);
// Texts of the element and each following sibling element.
QStringList siblingTexts(const TiXmlElement *first);

#endif
