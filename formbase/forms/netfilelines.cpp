/*
 * Builds the raw lines of the filing file and the map that mirrors their values. Text is first
 * cleaned by FilingText, so it cannot break the line structure, then framed with its line number
 * and, for looped lines, a separator and row. The add functions store typed copies under a line
 * and row key, and the shared helpers do both jobs in one call. The form methods at the end number
 * the headers through the counts in the pass parameters and split multi-line text into rows.
 */
#include "forms/netfilelines.h"
#include "core/fields.h"
#include "core/utf8text.h"
#include "forms/filingnumbers_p.h"
#include "forms/formregistry.h"
#include "forms/taxdataform.h"
#include "util/checks.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <cmath>
#include <cstring>

namespace {

// The range below 0x20 takes in 0x1D and 0x0A, the two bytes that give a line its structure.
bool isLineBreakOrControl(uint cp)
{
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

bool isT2Char(uint cp)
{
    return IsT2ValidCharCode(cp);
}

// The nearest character of the filing set, or '?'.
QChar nearestT2Char(uint cp)
{
    // These need explicit cases because decomposition does not give one plain character for them:
    // a curly quote has no decomposition, and an ellipsis turns into three points, which would end
    // as '?'.
    switch (cp) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032:
        return QLatin1Char('\'');
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033:
        return QLatin1Char('"');
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
        return QLatin1Char('-');
    case 0x2026:
        return QLatin1Char('.');
    default:
        break;
    }
    // The letter under its accents, the plain form of a compatibility
    // character (no-break and typographic spaces, full-width letters).
    const QString decomposed = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
    // U+0101 decomposes into 'a' and a combining macron, and dropping the mark leaves 'a'. A
    // ligature such as U+FB01 leaves two letters and falls through to '?', because one character
    // must give one.
    QString base;
    for (const QChar c : decomposed) {
        const QChar::Category cat = c.category();
        if (cat != QChar::Mark_NonSpacing && cat != QChar::Mark_SpacingCombining && cat != QChar::Mark_Enclosing)
            base += c;
    }
    if (base.length() == 1 && isT2Char(base.at(0).unicode()))
        return base.at(0);
    return QLatin1Char('?');
}

QByteArray decimal(int value, int width)
{
    return QString::asprintf("%0*d", width, value).toLatin1();
}

int writeBytes(FILE *file, const QByteArray &bytes)
{
    if (!file || bytes.isEmpty())
        return 0;
    return int(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file));
}

// Line number, value, 0x1D, row, 0x0A; the value already in the file's bytes.
int writeLoopedLine(FILE *file, int line, int row, const QByteArray &value, int digits)
{
    QByteArray bytes = decimal(line, digits) + value;
    bytes += NETFILE_GROUP_SEPARATOR;
    bytes += QByteArray::number(row);
    bytes += NETFILE_LINE_END;
    return writeBytes(file, bytes);
}

bool isUtf8(const char *bytes, int n)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(bytes, n, &state);
    // The remaining count catches a sequence broken off at the end of the bytes, which is not
    // counted as invalid.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

void recordValue(NetfileFieldMap &map, int line, int row, const STRUCT_NETFILE_TIA_FIELD_TYPE &value)
{
    std::string key;
    makeFieldID(key, line, row);
    // insert leaves an existing entry alone; assigning through the index operator would let a
    // later value replace the first.
    map.insert(std::make_pair(key, value));
}

STRUCT_NETFILE_TIA_FIELD_TYPE emptyValue(qint32 type)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE v;
    // Clearing the whole union zero-fills the rest of a short text and leaves no stray bytes
    // beside a smaller member.
    std::memset(&v, 0, sizeof v);
    v.type = type;
    return v;
}

void recordText(NetfileFieldMap &map, int line, int row, const char *bytes, int n)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE v = emptyValue(NETFILE_VALUE_TEXT);
    if (bytes && n > 0)
        std::memcpy(v.value.szValue, bytes, size_t(qMin(n, NETFILE_TEXT_VALUE_SIZE)));
    recordValue(map, line, row, v);
}

} // namespace

// ---- filing text

CString FilingText(const CString &text, FilingCharset charset)
{
    const QString &s = text.m_str;
    QString out;
    out.reserve(s.length());
    for (int i = 0; i < s.length(); ++i) {
        const QChar c = s.at(i);
        uint cp = c.unicode();
        bool pair = false;
        // A pair is judged as one code point. With the T2 set it shrinks to one character, with
        // UTF-8 both halves are copied, and either way the low half is skipped at the end of the
        // loop.
        if (c.isHighSurrogate() && i + 1 < s.length() && s.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, s.at(i + 1));
            pair = true;
        } else if (c.isSurrogate()) {
            out += QLatin1Char('?');
            continue;
        }
        if (charset == FILING_CHARSET_T2) {
            // 0x91 and 0x92 are C1 codes that the filing set takes as quotes.
            if (isT2Char(cp))
                out += QChar(ushort(cp));
            else
                out += isLineBreakOrControl(cp) ? QLatin1Char(' ') : nearestT2Char(cp);
        } else if (isLineBreakOrControl(cp)) {
            out += QLatin1Char(' ');
        } else if (cp == 0xFFFE || cp == 0xFFFF) {
            // XML 1.0 does not allow these two code points.
            out += QLatin1Char('?');
        } else {
            out += c;
            if (pair)
                out += s.at(i + 1);
        }
        if (pair)
            ++i;
    }
    return CString(out);
}

QByteArray FilingTextBytes(const CString &text, FilingCharset charset)
{
    const CString clean = FilingText(text, charset);
    return charset == FILING_CHARSET_T2 ? clean.m_str.toLatin1() : clean.m_str.toUtf8();
}

int writeNetfileTextLine(FILE *file, int line, const CString &text)
{
    if (!file)
        return 0;
    return writeBytes(file, decimal(line, 3) + FilingTextBytes(text) + NETFILE_LINE_END);
}

int writeNetfileLoopedTextLine(FILE *file, int line, int row, const CString &text, bool longForm)
{
    if (!file)
        return 0;
    const QByteArray value = FilingTextBytes(text, longForm ? FILING_CHARSET_UTF8 : FILING_CHARSET_T2);
    return writeLoopedLine(file, line, row, value, longForm ? 4 : 3);
}

// ---- the value map

void makeFieldID(std::string &key, int line, int row)
{
    key = std::to_string(line) + '-' + std::to_string(row);
}

void addIntValue(NetfileFieldMap &map, int line, int value, int row)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE v = emptyValue(NETFILE_VALUE_INT);
    v.value.nValue = value;
    recordValue(map, line, row, v);
}

void addFloatValue(NetfileFieldMap &map, int line, double value, int row)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE v = emptyValue(NETFILE_VALUE_AMOUNT);
    v.value.fValue = value;
    recordValue(map, line, row, v);
}

void addBoolValue(NetfileFieldMap &map, int line, bool value, int row)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE v = emptyValue(NETFILE_VALUE_BOOL);
    v.value.bValue = value;
    recordValue(map, line, row, v);
}

void addStringValue(NetfileFieldMap &map, int line, const CString &text, int row)
{
    // FilingText is not applied here, so the map holds the text just as the caller passed it.
    const QByteArray bytes = utf8Prefix(text.m_str, NETFILE_TEXT_VALUE_SIZE);
    recordText(map, line, row, bytes.constData(), bytes.size());
}

void addStringValue(NetfileFieldMap &map, int line, const char *text, int row)
{
    const int n = text ? int(std::strlen(text)) : 0;
    // If a two-byte character starts at byte 127, a cut at 128 would keep half of it; the loop
    // sees a continuation byte at 128 and steps back to 127.
    int cut = qMin(n, NETFILE_TEXT_VALUE_SIZE);
    // Back off to the start of a character cut in two, when the bytes are UTF-8.
    if (cut < n && isUtf8(text, n))
        while (cut > 0 && (uchar(text[cut]) & 0xC0) == 0x80)
            --cut;
    recordText(map, line, row, text, cut);
}

bool CheckIfEntryInMap(const NetfileFieldMap &map, const int *lines, int count)
{
    if (!lines)
        return false;
    std::string key;
    for (int i = 0; i < count; ++i) {
        // Only row 1 is looked up, so a line recorded solely under later rows does not count.
        makeFieldID(key, lines[i], 1);
        if (map.count(key))
            return true;
    }
    return false;
}

// ---- shared line helpers

int NETFILE_FORM_NOLOOP_STRING_VALUE_func(FILE *file, NetfileFieldMap &map, int line, const CString &text)
{
    // An empty text is not recorded either, so CheckIfEntryInMap does not find the line through
    // this call.
    if (text.IsEmpty())
        return 0;
    writeNetfileTextLine(file, line, text);
    addStringValue(map, line, text, 1);
    return 0;
}

int NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(FILE *file, NetfileFieldMap &map, int line, const CString &text,
                                                 int maximum)
{
    if (text.IsEmpty())
        return 0;
    // One character in, one out: the cut counts the characters the user typed.
    writeNetfileTextLine(file, line, CString(FilingText(text).m_str.left(maximum)));
    addStringValue(map, line, text, 1);
    return 0;
}

int NETFILE_FORM_LOOP_PERCENT_FIELD_func(FILE *file, NetfileFieldMap &map, int line, int row, CFloatField &field)
{
    const double p = field.m_value;
    // NaN fails both comparisons and gives no line. Values above 100 take the decimal branch,
    // unlike in writeNetfilePercentLine, which caps them.
    if (p == 100.0) {
        writeLoopedLine(file, line, row, QByteArrayLiteral("100"), 3);
    } else if (p > 0.0009) {
        CString text;
        GetPercentStringForNetfile(p, -3, text);
        writeLoopedLine(file, line, row, text.m_str.toUtf8(), 3);
    } else {
        return 0;
    }
    addFloatValue(map, line, p, row);
    return 0;
}

int NETFILE_FORM_LOOP_FLOAT_FIELD_ALWAYS_func(FILE *file, NetfileFieldMap &map, int line, int row,
                                              CFloatField &field)
{
    const double v = field.m_value;
    // The small addition only lifts amounts within half a cent of the next dollar: 12.996 becomes
    // 13.001 and gives 13, while 12.99 becomes 12.995 and gives 12. netfileWholeDollars would give
    // 13 for both.
    const qint64 whole =
        std::fabs(v) < 0.009 ? 0 : quorvin_internal::truncatedWholeUnits(v > 0 ? v + 0.005 : v - 0.005);
    writeLoopedLine(file, line, row, QByteArray::number(whole), 3);
    addFloatValue(map, line, v, row);
    return 0;
}

double GetDoubleValueForNetfile(double x)
{
    // The double nearest 1.005 lies slightly below it and would round to 1.00; the nudge carries
    // it over to 1.01.
    return x <= -0.009 ? x - 0.000001 : x + 0.000001;
}

void GetPercentStringForNetfile(double x, int decimals, CString &out)
{
    if (!std::isfinite(x)) {
        out = CString("0");
        return;
    }
    QString text = QString::number(x, 'f', std::abs(decimals));
    if (decimals < 0) {
        // A negative count means at least one decimal, so the point shields the zeros of the whole
        // part: 100 goes from 100.000 to 100. and, once the point is chopped, to 100.
        static const QRegularExpression zeros(QStringLiteral("0+$"));
        text.remove(zeros);
    }
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    out = CString(text);
}

// ---- the form base's header and looped-text writers

namespace {

int writeHeader(NetfileGenObjParamStruct *params, int type, const char *code)
{
    // A type not met before starts at 0, so its first header is number 1. Counting comes before
    // the file test so that a dry run advances the numbers too.
    int &count = params->occurrences[type];
    ++count;
    if (!params->file)
        return count;
    QByteArray bytes(code ? code : "");
    bytes += NETFILE_GROUP_SEPARATOR;
    bytes += QByteArray::number(count);
    bytes += NETFILE_LINE_END;
    return writeBytes(params->file, bytes);
}

} // namespace

int CTaxData_Form::WriteNetfileHeaderForForm(NetfileGenObjParamStruct *params)
{
    if (!params)
        return 0;
    // Form and GIFI ids overlap as keys of the counts, so forms and schedules need separate
    // parameter objects.
    return writeHeader(params, m_type, filingCode());
}

int CTaxData_Form::WriteNetfileHeaderForGIFI(NetfileGenObjParamStruct *params)
{
    if (!params)
        return 0;
    // Both income statements are schedule 125 and share one count.
    const int type = m_type == GIFI_FARM_INCOME ? int(GIFI_NONFARM_INCOME) : int(m_type);
    // The code comes from the shared row as well, so a farm statement after one non-farm statement
    // is headed as occurrence 2 of the same schedule.
    return writeHeader(params, type, getGIFIInfo(type).code);
}

void CTaxData_Form::WriteNetfileForLoopedString(unsigned char, NetfileFieldMap &fieldMap, FILE *file, int &,
                                                bool longForm, const CString &text, int line)
{
    const FilingCharset charset = longForm ? FILING_CHARSET_UTF8 : FILING_CHARSET_T2;
    int row = 0;
    QString piece;
    // Files one piece as the next row. Splitting must come before cleaning, since FilingText turns
    // line breaks into blanks. Pieces that are empty after trimming use no row number, so CR LF
    // pairs and blank lines leave no gaps: a, a blank line and b give rows 1 and 2. Long-form rows
    // are written but not recorded.
    auto flush = [&]() {
        CString value = FilingText(CString(piece), charset);
        piece.clear();
        value.Trim();
        if (value.IsEmpty())
            return;
        ++row;
        writeNetfileLoopedTextLine(file, line, row, value, longForm);
        if (!longForm)
            addStringValue(fieldMap, line, value, row);
    };
    for (const QChar c : text.m_str) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            flush();
        else
            piece += c;
    }
    // Files the last piece when the text does not end in a line break.
    flush();
}
