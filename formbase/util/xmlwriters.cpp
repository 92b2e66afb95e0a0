/*
 * Writes single XML elements, either to a C file or onto the end of a CString, and escapes their
 * text. Both routes pass values through convertToXMLString: the file functions by way of
 * writeElement, the string ones by way of writeXMLString. Numbers and booleans become text first
 * and then take the same path. Tag names are written as given, without escaping, and the caller
 * has to pair opening and closing tags.
 */
#include "util/xmlwriters.h"

#include <cmath>
#include <climits>

namespace {

const char *escapeFor(QChar c)
{
    switch (c.unicode()) {
    case '"': return "&#34;";
    case '&': return "&#38;";
    case '\'': return "&#39;";
    case '<': return "&#60;";
    case '>': return "&#62;";
    default: return nullptr;
    }
}

// C0 controls other than TAB, LF and CR cannot appear in XML 1.0.
bool isForbiddenControl(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 && u != '\t' && u != '\n' && u != '\r';
}

void writeElement(FILE *fp, const char *tag, const CString &value)
{
    if (!fp || !tag)
        return;
    // Dropping control characters also removes U+0000, at which %s would otherwise stop and lose
    // the rest of the value.
    const QByteArray bytes = convertToXMLString(value).m_str.toUtf8();
    fprintf(fp, "<%s>%s</%s>\n", tag, bytes.constData(), tag);
}

QString tagText(const char *tag) { return QString::fromUtf8(tag ? tag : ""); }

} // namespace

CString convertToXMLString(const CString &text, int max, int mode)
{
    // Without bit 0x4 or 0x8 the text goes back whole: max has no effect either.
    if (!(mode & 0xC))
        return text;
    if (max < 0)
        return CString();
    const QString &s = text.m_str;
    // max counts source characters, before escaping: "a<b" with max 2 gives "a&#60;", six
    // characters long.
    const int n = max == 0 ? s.length() : qMin(max, s.length());
    QString out;
    out.reserve(n + n / 8);
    for (int i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (isForbiddenControl(c))
            continue;
        // Each source character is looked at once, so the & of an inserted reference stays intact.
        // Text that is already escaped would be escaped again: "&#38;" becomes "&#38;#38;".
        if (const char *esc = escapeFor(c))
            out += QLatin1String(esc);
        else
            out += c;
    }
    return CString(out);
}

CString convertToXMLString(const CString &text, int max)
{
    return convertToXMLString(text, max, XMLESCAPE_DEFAULT);
}

CString convertToXMLString(const CString &text)
{
    return convertToXMLString(text, 0, XMLESCAPE_DEFAULT);
}

int xmlRoundToLong(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double r = std::trunc(value > 0 ? value + 0.5 : value - 0.5);
    // The limits are applied before the cast, because casting a double outside int's range is
    // undefined.
    if (r > INT_MAX)
        return INT_MAX;
    if (r < INT_MIN)
        return INT_MIN;
    return static_cast<int>(r);
}

void xmlWriteOpenTag(FILE *fp, const char *tag)
{
    if (fp && tag)
        fprintf(fp, "<%s>\n", tag);
}

void xmlWriteCloseTag(FILE *fp, const char *tag)
{
    if (fp && tag)
        fprintf(fp, "</%s>\n", tag);
}

void xmlWriteTag(FILE *fp, const char *tag, const CString &value)
{
    writeElement(fp, tag, value);
}

void xmlWriteTag(FILE *fp, const char *tag, const char *latin1Value)
{
    writeElement(fp, tag, CString(latin1Value));
}

void xmlWriteTagIfNotEmpty(FILE *fp, const char *tag, const CString &value)
{
    // The trimmed copy is what gets written, so outer white space is lost even from a value that
    // is kept.
    CString trimmed = value;
    trimmed.Trim();
    if (!trimmed.IsEmpty())
        writeElement(fp, tag, trimmed);
}

void xmlWriteTagIfNotEmpty(FILE *fp, const char *tag, const char *latin1Value)
{
    xmlWriteTagIfNotEmpty(fp, tag, CString(latin1Value));
}

void xmlWriteTagForBool(FILE *fp, const char *tag, bool value, bool onlyIfTrue)
{
    if (onlyIfTrue && !value)
        return;
    writeElement(fp, tag, CString(value ? "1" : "0"));
}

void xmlWriteTagForLong(FILE *fp, const char *tag, double value)
{
    // 1234.5 is written as 1235; values outside int's range are clamped by xmlRoundToLong.
    writeElement(fp, tag, CString(QString::number(xmlRoundToLong(value))));
}

void writeXMLOpenTagString(CString &out, const char *tag)
{
    out.m_str += QStringLiteral("<%1>\n").arg(tagText(tag));
}

void writeXMLCloseTagString(CString &out, const char *tag)
{
    out.m_str += QStringLiteral("</%1>\n").arg(tagText(tag));
}

void writeXMLString(CString &out, const char *tag, const CString &value, int max, int mode)
{
    const CString escaped = convertToXMLString(value, max, mode);
    // Tested after escaping, so with escaping on, a value of nothing but dropped control
    // characters also writes no element. Trimming is for this test only; the written text keeps
    // its outer spaces.
    if (escaped.m_str.trimmed().isEmpty())
        return;
    const QString t = tagText(tag);
    out.m_str += QLatin1Char('<') + t + QLatin1Char('>') + escaped.m_str
                 + QLatin1String("</") + t + QLatin1String(">\n");
}

void writeXMLString(CString &out, const char *tag, const CString &value, int max)
{
    writeXMLString(out, tag, value, max, XMLESCAPE_DEFAULT);
}

void writeXMLString(CString &out, const char *tag, const CString &value)
{
    writeXMLString(out, tag, value, 0, XMLESCAPE_DEFAULT);
}

void writeXMLInteger(CString &out, const char *tag, int value, int width)
{
    QString text = QString::number(value);
    // width is a minimum: 7 with width 3 gives "007", while 1234 stays "1234".
    if (width >= 1)
        text = QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    writeXMLString(out, tag, CString(text), 0, XMLESCAPE_NONE);
}

void writeXMLInteger(CString &out, const char *tag, int value)
{
    writeXMLInteger(out, tag, value, 0);
}

void writeXMLForLong(CString &out, const char *tag, long value, bool)
{
    // The unnamed flag has no effect here: a zero is written as "0".
    writeXMLString(out, tag, CString(QString::number(value)), 0, XMLESCAPE_NONE);
}

void writeXMLForLong(CString &out, const char *tag, double value, bool)
{
    writeXMLString(out, tag, CString(QString::number(xmlRoundToLong(value))), 0, XMLESCAPE_NONE);
}

void writeXMLForLong64(CString &out, const char *tag, int64_t value, bool skipZero)
{
    if (value == 0 && skipZero)
        return;
    writeXMLString(out, tag, CString(QString::number(qlonglong(value))), 0, XMLESCAPE_NONE);
}

void writeXMLForBool(CString &out, const char *tag, bool value, bool onlyIfTrue)
{
    if (onlyIfTrue && !value)
        return;
    writeXMLString(out, tag, CString(value ? "1" : "0"), 0, XMLESCAPE_NONE);
}
