/*
 * Fills text templates line by line, replacing a "$$(key)" mark with its value from a map, and
 * loads such a map from XML. The first processStringTemplatePartInString does the work on a
 * QTextStream; the other overloads supply the stream from a string or a file and pass on its
 * return code. Filling happens in a CString, and the std::string and FILE variants convert it to
 * bytes afterwards. Output is appended, and a template error ends the filling but leaves the lines
 * already produced.
 */
#include "util/templateengine.h"

#include "util/xmlreaders.h"
#include "util/xmlwriters.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>
#include <QtDebug>

#include <tinyxml.h>

namespace {

const QLatin1String OPEN_MARK("$$(");

QByteArray toEightBit(const QString &text, int mode)
{
    // Latin-1 gives '?' for anything beyond it. No cut at zero characters:
    // the whole filled text always reaches the caller.
    return (mode & TEMPLATE_MODE_UTF8) ? text.toUtf8() : text.toLatin1();
}

void appendEightBit(std::string &out, const CString &filled, int mode)
{
    const QByteArray bytes = toEightBit(filled.m_str, mode);
    out.append(bytes.constData(), size_t(bytes.size()));
}

// Opens a template file for reading in the local 8-bit encoding.
class TemplateFile
{
public:
    explicit TemplateFile(const QString &path) : m_file(path)
    {
        if (!path.isEmpty() && m_file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_stream.setDevice(&m_file);
            m_stream.setCodec(QTextCodec::codecForLocale());
            m_stream.setAutoDetectUnicode(false);
        }
    }

    bool isOpen() const { return m_file.isOpen(); }
    QTextStream &stream() { return m_stream; }

private:
    // The stream is declared after the file it reads, so it is destroyed first, while its device
    // still exists.
    QFile m_file;
    QTextStream m_stream;
};

int fillFromFile(CString &out, const QString &path, const TemplateValues &values, int mode)
{
    TemplateFile file(path);
    if (!file.isOpen())
        return TEMPLATE_FILE_NOT_OPENED;
    return processStringTemplatePartInString(out, file.stream(), values, mode);
}

int fillFromFile(std::string &out, const QString &path, const TemplateValues &values, int mode)
{
    CString filled;
    const int rc = fillFromFile(filled, path, values, mode);
    // Other errors still append the part filled so far; a file that did not open leaves out
    // unchanged.
    if (rc != TEMPLATE_FILE_NOT_OPENED)
        appendEightBit(out, filled, mode);
    return rc;
}

QString utf8Path(const char *path)
{
    return QString::fromUtf8(path ? path : "");
}

} // namespace

int processStringTemplatePartInString(CString &out, QTextStream &in, const TemplateValues &values, int mode)
{
    QString line;
    while (in.readLineInto(&line)) {
        const int open = line.indexOf(OPEN_MARK);
        if (open < 0) {
            // Blank template lines are dropped from the output.
            if (!line.trimmed().isEmpty())
                out.m_str += line + QLatin1Char('\n');
            continue;
        }
        // For "a $$(name) b" open is 2, keyStart 5 and close 9, so the key is "name". Only the
        // first mark of a line is replaced; text after its ')' is copied as it stands.
        const int keyStart = open + OPEN_MARK.size();
        const int close = line.indexOf(QLatin1Char(')'), keyStart);
        if (close < 0)
            return TEMPLATE_UNCLOSED_PLACEHOLDER;

        QString key = line.mid(keyStart, close - keyStart);
        key.remove(QLatin1Char(' '));
        if (key.isEmpty())
            return TEMPLATE_EMPTY_KEY;
        bool optional = false;
        // A final '0' marks the key as optional and is not part of the name looked up: "$$(name0)"
        // looks for "name". A map key that itself ends in '0' therefore needs a second one in the
        // template.
        if (key.endsWith(QLatin1Char('0'))) {
            if (key.length() == 1)
                return TEMPLATE_BARE_OPTIONAL_MARK;
            key.chop(1);
            optional = true;
        }

        const QByteArray keyBytes = key.toUtf8();
        const auto hit = values.find(std::string(keyBytes.constData(), size_t(keyBytes.size())));
        if (hit == values.end()) {
            // An optional key without a value removes its whole line, including the text around
            // the mark.
            if (optional)
                continue;
            // The missing key itself goes to the output, without the rest of its line, before
            // filling stops.
            out.m_str += key;
            qInfo("%s not defined in xmt", keyBytes.constData());
            return TEMPLATE_KEY_UNDEFINED;
        }

        // A key that starts with '$' has its value inserted without escaping. The '$' stays part
        // of the name, so the map must hold it too.
        const int valueMode = key.startsWith(QLatin1Char('$')) ? XMLESCAPE_NONE : mode;
        out.m_str += line.leftRef(open);
        out.m_str += convertToXMLString(hit->second, 0, valueMode).m_str;
        out.m_str += line.midRef(close + 1);
        out.m_str += QLatin1Char('\n');
    }
    return TEMPLATE_OK;
}

int processStringTemplatePartInString(CString &out, const CString &templateText, const TemplateValues &values,
                                      int mode)
{
    // The stream reads through a pointer to a non-const QString, so it gets a local copy that
    // outlives it.
    QString text = templateText.m_str;
    QTextStream in(&text, QIODevice::ReadOnly);
    return processStringTemplatePartInString(out, in, values, mode);
}

int processStringTemplatePartInString(std::string &out, QTextStream &in, const TemplateValues &values, int mode)
{
    CString filled;
    const int rc = processStringTemplatePartInString(filled, in, values, mode);
    appendEightBit(out, filled, mode);
    return rc;
}

int processStringTemplatePartInString(std::string &out, const CString &templateText, const TemplateValues &values,
                                      int mode)
{
    CString filled;
    const int rc = processStringTemplatePartInString(filled, templateText, values, mode);
    appendEightBit(out, filled, mode);
    return rc;
}

int processTemplatePartInString(CString &out, const CString &path, const TemplateValues &values, int mode)
{
    return fillFromFile(out, path.m_str, values, mode);
}

int processTemplatePartInString(std::string &out, const CString &path, const TemplateValues &values, int mode)
{
    return fillFromFile(out, path.m_str, values, mode);
}

int processTemplatePart(std::string &out, const char *path, const TemplateValues &values, int mode)
{
    return fillFromFile(out, utf8Path(path), values, mode);
}

int processTemplatePart(FILE *out, const char *path, const TemplateValues &values, int mode)
{
    std::string filled;
    const int rc = fillFromFile(filled, utf8Path(path), values, mode);
    if (rc == TEMPLATE_FILE_NOT_OPENED)
        return rc;
    // A null out counts as a failed write. A template error takes precedence over a write error in
    // the return code.
    const bool written = out && std::fwrite(filled.data(), 1, filled.size(), out) == filled.size();
    if (!written && rc == TEMPLATE_OK)
        return TEMPLATE_OUTPUT_NOT_WRITTEN;
    return rc;
}

int parseXMLFilePartIntoMap(const std::string &xml, TemplateValues &values)
{
    TiXmlDocument doc;
    doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    // A parse error returns before values is touched.
    if (doc.Error())
        return TEMPLATE_XML_PARSE_ERROR;
    TiXmlElement *part = MyTiXmlHandle(doc.RootElement()).FirstChildElement("filepart").ToElement();
    for (; part; part = part->NextSiblingElement("filepart")) {
        const char *name = part->Attribute("name");
        const char *text = part->GetText();
        // Entries already in the map stay unless a part has the same name; for repeated names the
        // last part wins. A part without text gives an empty value.
        values[name ? name : ""] = CString(QString::fromUtf8(text ? text : ""));
    }
    return TEMPLATE_OK;
}
