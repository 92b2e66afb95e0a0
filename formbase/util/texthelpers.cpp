/*
 * Classifies characters, reads and formats amounts, times, phone numbers, post codes and dates,
 * and lays text out in fixed or limited widths. No call leaves state for the next: results go back
 * by value or into the caller's string. Small helpers carry the shared rules, so changing one
 * spreads: the ASCII tests decide what a digit or letter is, and the trimmed fixed-width fields
 * make up the address record. Amount text passes a character filter before the number parser sees
 * it, and the time checks read their text the same way.
 */
#include "util/texthelpers.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace {

bool asciiLetter(unsigned int u) { return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'); }
bool asciiDigit(unsigned int u) { return u >= '0' && u <= '9'; }
bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

QString fromUtf8(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

QString digitsOf(const QString &s)
{
    QString out;
    for (QChar c : s) {
        if (asciiDigit(c.unicode()))
            out += c;
    }
    return out;
}

// "-0.00" says nothing a plain "0.00" does not; a sign on zero must not
// reach a form or a filing line.
void dropSignOfZero(QString &text)
{
    if (!text.startsWith(QLatin1Char('-')))
        return;
    for (int i = 1; i < text.length(); ++i) {
        if (text.at(i) != QLatin1Char('0') && text.at(i) != QLatin1Char('.'))
            return;
    }
    text.remove(0, 1);
}

int clampedTimeValue(const CString &text, int max)
{
    const double v = std::trunc(myStringToDouble(text.toStdStringUTF8()));
    if (!(v > 0))
        return 0;
    // The limit is compared as a double, before the cast, because a huge value would not fit an
    // int.
    return v > max ? max : int(v);
}

int validateTimeText(CString &text, int max)
{
    // The field width of 2 pads with zero: "7" becomes "07", and with a max of 59 "75" becomes
    // "59". Text that is no number reads as 0 and ends as "00".
    const QString formatted = QStringLiteral("%1").arg(clampedTimeValue(text, max), 2, 10, QLatin1Char('0'));
    if (formatted != text.m_str)
        text.m_str = formatted;
    return 0;
}

// ASCII white space only, as CString::Trim: a no-break space is text.
QString asciiTrimmed(const QString &s)
{
    CString t(s);
    t.Trim();
    return t.m_str;
}

QString trimmedLatin1(const char *latin1) { return asciiTrimmed(QString::fromLatin1(latin1)); }

QString fixedWidth(const char *latin1, int width)
{
    CString out;
    makeStringToFixLengthStringByTrailingSpaces(out, latin1, width);
    return out.m_str;
}

QString withoutSpaces(const char *latin1)
{
    return latin1 ? QString::fromLatin1(latin1).remove(QLatin1Char(' ')) : QString();
}

} // namespace

bool isAlphabetic(char c) { return asciiLetter(static_cast<unsigned char>(c)); }
bool Is26NormalChar(char c) { return isAlphabetic(c); }
bool isNumeric(char c) { return asciiDigit(static_cast<unsigned char>(c)); }
bool IsDigitChar(char c) { return isNumeric(c); }

bool IsAlphaChar(char c)
{
    if (isAlphabetic(c))
        return true;
    switch (c) {
    case '-': case '_': case '+': case '$': case '%': case '<': case '>':
        return true;
    default:
        return false;
    }
}

bool isCharDiacritic(unsigned short c)
{
    return c >= 0xC0 && c <= 0xFF && c != 0xC5 && c != 0xD5 && c != 0xE5 && c != 0xF5;
}

bool IsDigits(const char *text)
{
    if (!text || !*text)
        return false;
    for (; *text; ++text) {
        if (!isNumeric(*text))
            return false;
    }
    return true;
}

bool IsAllZeroString(CString text)
{
    for (QChar c : text.m_str) {
        if (c != QLatin1Char('0'))
            return false;
    }
    return true;
}

bool StringHasChars(const CString &text, const char *chars)
{
    const QString set = fromUtf8(chars);
    for (QChar c : text.m_str) {
        if (set.contains(c))
            return true;
    }
    return false;
}

bool stringEndwith(const CString &text, const char *suffix, bool caseSensitive)
{
    return text.m_str.endsWith(fromUtf8(suffix), caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool isNumericStr(const CString &text, bool digitsOnly)
{
    // Only the characters are checked, not their order: "1-2" passes. Bytes of non-ASCII
    // characters are all above 0x7F and fail.
    const QByteArray bytes = text.m_str.toUtf8();
    for (char c : bytes) {
        if (isNumeric(c))
            continue;
        if (!digitsOnly && (c == '-' || c == '.' || c == '+'))
            continue;
        return false;
    }
    return true;
}

double GetOneIfZero(double value)
{
    return std::fabs(value) < 0.009 ? 1.0 : value;
}

void myDoubleToString(double value, int decimals, CString &out)
{
    const bool blankZero = decimals < 0;
    int d = decimals == 0 ? 2 : std::abs(decimals);
    QString text = QString::number(value, 'f', d);
    // Must come before the zero tests: -0.001 at two decimals prints as "-0.00", which would not
    // match "0.00" and would not be blanked.
    dropSignOfZero(text);
    if (blankZero) {
        if (text == QLatin1String("0.00"))
            text.clear();
    } else {
        // The text has exactly d decimals, so only a whole zero fraction can match: "1234.00"
        // becomes "1234", while "12.50" stays.
        text.replace(QLatin1Char('.') + QString(d, QLatin1Char('0')), QString());
    }
    out.m_str = text;
}

double myStringToDouble(const std::string &latin1)
{
    static const QString dropped = QStringLiteral(",\"#!*()[]{}<>");
    QString text = QString::fromLatin1(latin1.data(), int(latin1.size()));
    QString kept;
    kept.reserve(text.length());
    for (QChar c : text) {
        if (!dropped.contains(c))
            kept += c;
    }
    // The filter also bars exponents, "inf" and "nan", which the parser could accept. "1,234.50"
    // has lost its comma by now and reads as 1234.5; a space is not dropped and makes the result
    // 0.
    if (kept.isEmpty() || !isNumericStr(CString(kept), false))
        return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(kept, &ok);
    return ok ? v : 0.0;
}

int myStringTimeHourValidate(CString &text) { return validateTimeText(text, 23); }
int myStringTimeMinsValidate(CString &text) { return validateTimeText(text, 59); }

void getCurTimeStr(CString &out, const char *format)
{
    const QString fmt = format && *format ? QString::fromUtf8(format) : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // The C locale keeps month and day names and digits the same on every desk.
    out.m_str = QLocale::c().toString(QDateTime::currentDateTime(), fmt);
}

CString GetNumStr(const CString &text, bool, int) { return CString(digitsOf(text.m_str)); }

void GetPureDigitStr(const CString &source, CString &out) { out.m_str += digitsOf(source.m_str); }

CString GetRawPhoneStr(const CString &text, bool fill)
{
    QString digits;
    for (char c : text.m_str.toUtf8()) {
        if (isNumeric(c))
            digits += QLatin1Char(c);
    }
    // Zeros go on the right: "613-555" becomes "6135550000". More than ten digits are kept uncut.
    if (fill && digits.length() < 10)
        digits += QString(10 - digits.length(), QLatin1Char('0'));
    return CString(digits);
}

CString GetUSRawPostcode(const CString &text)
{
    // Trimming first keeps leading blanks from using up the five places: " 12345-6789" gives
    // "12345". The characters are not checked to be digits.
    return CString(asciiTrimmed(text.m_str).left(5));
}

CString GetCARawPostcode(const CString &text)
{
    QString out;
    bool wantLetter = true;
    for (QChar c : text.m_str) {
        if (out.length() >= 6)
            break;
        const ushort u = c.unicode();
        // A character of the wrong kind is skipped without changing what is expected next, so
        // "k1a-0b1" gives "K1A0B1". Text that runs out early gives fewer than six characters.
        if (wantLetter ? asciiLetter(u) : asciiDigit(u)) {
            out += c;
            wantLetter = !wantLetter;
        }
    }
    return CString(out.toUpper());
}

CString GetRawPostcode(const CString &text) { return GetCARawPostcode(text); }

CString GetRawDate(const CString &text)
{
    const QString &s = text.m_str;
    // Works by position only: "25/12/2024" is cut at 6, 3 and 0 and gives "20241225". Separators
    // are not checked, and a short text gives a shorter result.
    return CString(s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2));
}

CString GetPurifiedAddr(const CString &text)
{
    QString s = text.m_str;
    s.remove(QStringLiteral("c/o "), Qt::CaseSensitive);
    s.remove(QStringLiteral("C/O "), Qt::CaseSensitive);
    return CString(s);
}

void PurifyT2String(CString &) {}

CString getLeadingString(const CString &text, int n)
{
    return CString(n > 0 ? text.m_str.left(n) : QString());
}

void myStringToPhone(const char *latin1, CString &out)
{
    QString s = latin1 ? QString::fromLatin1(latin1) : QString();
    if (!s.isEmpty() && s.at(0) == QLatin1Char('(')) {
        out.m_str = s;
        return;
    }
    s.prepend(QLatin1Char('('));
    // Padding keeps the closing bracket in the same column: "61" becomes "(61 )-".
    if (s.length() < 4)
        s += QString(4 - s.length(), QLatin1Char(' '));
    s.insert(4, QLatin1String(")-"));
    out.m_str = s;
}

void removeContinuousSpace(CString &text)
{
    const QString &in = text.m_str;
    QString out;
    out.reserve(in.length());
    for (int i = 0; i < in.length(); ++i) {
        out += in.at(i);
        // The second space of a pair is skipped and cannot start a new pair, so three spaces leave
        // two, and four also leave two.
        if (in.at(i) == QLatin1Char(' ') && i + 1 < in.length() && in.at(i + 1) == QLatin1Char(' '))
            ++i;
    }
    text.m_str = out;
}

void removeBeforeKeywordFromKeyChar(CString &text, const char *keyword, char key)
{
    const QString word = fromUtf8(keyword);
    if (word.isEmpty())
        return;
    const int at = text.m_str.indexOf(word, 0, Qt::CaseInsensitive);
    if (at <= 0)
        return;
    const QChar k(static_cast<unsigned char>(key));
    // Starts at the keyword's own first character, so a keyword beginning with the key is cut
    // right there. "abc<x>Total" with keyword "total" and key '<' is searched from 6 back to 3 and
    // leaves "<x>Total"; when no key is found the text stays as it was.
    for (int i = at; i >= 1; --i) {
        if (text.m_str.at(i) == k) {
            text.m_str.remove(0, i);
            return;
        }
    }
}

void trimSpaces(std::string &text)
{
    size_t end = text.size();
    while (end > 0 && isBlankOrTab(text[end - 1]))
        --end;
    if (end == 0)
        return;
    size_t start = 0;
    // Needs no bounds check: end is above 0, so a character that is neither space nor tab stops
    // the loop.
    while (isBlankOrTab(text[start]))
        ++start;
    text = text.substr(start, end - start);
}

void makeStringToFixLengthStringByTrailingSpaces(CString &out, const char *latin1, int width)
{
    const int w = width > 0 ? width : 0;
    if (!latin1) {
        out.m_str = QString(w, QLatin1Char(' '));
        return;
    }
    // Trim, cut, then pad, in that order: "  Ottawa " gives "Otta" at width 4 and "Ottawa" plus
    // two spaces at width 8.
    QString s = trimmedLatin1(latin1).left(w);
    if (s.length() < w)
        s += QString(w - s.length(), QLatin1Char(' '));
    out.m_str = s;
}

void formatStringToT2AddrIn104Letters(CString &out, const char *country, const char *province, const char *city,
                                      const char *line1, const char *line2, const char *postalCode)
{
    const QString cc = country ? trimmedLatin1(country) : QString();
    const bool hasProvince = cc.compare(QLatin1String("CA"), Qt::CaseInsensitive) == 0
        || cc.compare(QLatin1String("US"), Qt::CaseInsensitive) == 0;
    // Held in a named variable because constData below points into it. The spaces go first, so
    // "K1A 0B1" takes six of the ten places.
    const QByteArray postal = withoutSpaces(postalCode).toLatin1();

    QString record;
    record.reserve(104);
    // The widths 30 + 30 + 30 + 2 + 2 + 10 make 104. A null source still fills its field with
    // spaces, so later fields keep their columns.
    record += fixedWidth(line1, 30);
    record += fixedWidth(line2, 30);
    record += fixedWidth(city, 30);
    record += hasProvince ? fixedWidth(province, 2) : QString(2, QLatin1Char(' '));
    record += fixedWidth(country, 2);
    record += fixedWidth(postalCode ? postal.constData() : nullptr, 10);
    out.m_str = record;
}

void formatStringToT2AddrForPrint(CString &out, const char *, const char *, const char *city, const char *line1,
                                  const char *line2, const char *postalCode)
{
    auto part = [](const char *s) { return s ? trimmedLatin1(s).left(30) : QString(); };
    QString text = part(line1);
    for (const QString &p : {part(line2), part(city), withoutSpaces(postalCode).left(10)}) {
        if (!p.isEmpty())
            text += QLatin1Char(' ') + p;
    }
    out.m_str = text;
}

// Builds the result in one pass and mends only the current line when a word overflows it. With max
// 5, "ab cd ef" gives "ab cd" and "ef", and "ab cdef" gives "ab" and " cdef".
void formatStringToMaxCharsPerLine(const CString &source, int max, CString &out)
{
    // Characters above U+00FF are wrapped like any other, never lost.
    QString result;
    int lineStart = 0; // index in result where the current line begins
    int len = 0;       // characters on the current line
    int lastSpace = 0; // line position of the last space, 0 when none
    for (QChar c : source.m_str) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            result += c;
            lineStart = result.length();
            len = 0;
            lastSpace = 0;
        } else if (len + 1 <= max) {
            result += c;
            if (c == QLatin1Char(' '))
                lastSpace = len;
            ++len;
        } else if (c == QLatin1Char(' ')) {
            result += QLatin1Char('\n');
            lineStart = result.length();
            len = 0;
            lastSpace = 0;
        } else if (lastSpace == 0) {
            // No space to break at, so the word itself is split: "abcdef" with max 3 gives "abc"
            // and "def".
            result += QLatin1Char('\n');
            lineStart = result.length();
            result += c;
            len = 1;
        } else {
            // The break goes in before the space, which stays as the first character of the new
            // line.
            result.insert(lineStart + lastSpace, QLatin1Char('\n'));
            lineStart += lastSpace + 1;
            result += c;
            // The new line holds the old characters from lastSpace on, plus c: with len 5 and
            // lastSpace 2 that is 4.
            len = len - lastSpace + 1;
            lastSpace = 0;
        }
    }
    out.m_str = result;
}

extern "C" int stricmp(const char *a, const char *b)
{
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : int(c); };
    const unsigned char *p = reinterpret_cast<const unsigned char *>(a ? a : "");
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b ? b : "");
    for (;; ++p, ++q) {
        const int x = fold(*p);
        const int y = fold(*q);
        // A shorter text ends with 0 against another byte and so differs here; "abc" and "ABD"
        // give -1.
        if (x != y || x == 0)
            return x - y;
    }
}
