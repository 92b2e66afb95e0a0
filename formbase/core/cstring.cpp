/*
 * Implements the text operations on one wrapped QString, converting 8-bit text on the way in and
 * out. Positions and counts are UTF-16 units of that string, not bytes. A null pointer passed as
 * text is treated as empty text.
 */
#include "core/cstring.h"
#include "util/xmlwriters.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace {

// Space and the controls 0x09 to 0x0D. A no-break space (U+00A0) does not count, so trimming
// leaves it in place, unlike QString::trimmed.
bool isAsciiSpace(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= 0x09 && u <= 0x0D);
}

QString fromUtf8(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

// A C locale for formatting, so a user's locale never changes "12.50".
locale_t cLocale()
{
    // Created on first use and kept for the life of the process.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Ends the result at the first zero byte, as a C string would: "ab", zero, "cd" gives "ab".
std::string cutAtZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes.toStdString() : std::string(bytes.constData(), size_t(zero));
}

} // namespace

CString::CString(const char *latin1)
    : m_str(latin1 ? QString::fromLatin1(latin1) : QString())
{
}

CString &CString::operator=(const char *latin1)
{
    m_str = latin1 ? QString::fromLatin1(latin1) : QString();
    return *this;
}

void CString::LoadString(const char *utf8)
{
    m_str = fromUtf8(utf8);
}

void CString::TrimLeft()
{
    int i = 0;
    while (i < m_str.length() && isAsciiSpace(m_str.at(i)))
        ++i;
    if (i)
        m_str.remove(0, i);
}

void CString::TrimRight()
{
    int n = m_str.length();
    while (n > 0 && isAsciiSpace(m_str.at(n - 1)))
        --n;
    m_str.truncate(n);
}

void CString::Trim()
{
    TrimLeft();
    TrimRight();
}

int CString::Replace(char oldChar, char newChar)
{
    // Going through uchar maps bytes from 0x80 up to the Latin-1 character of the same code, even
    // where char is signed. The return value is 0, not the number of replacements.
    m_str.replace(QChar(uchar(oldChar)), QChar(uchar(newChar)), Qt::CaseSensitive);
    return 0;
}

int CString::Replace(const char *oldText, const char *newText)
{
    const QString from = fromUtf8(oldText);
    // QString::replace with an empty search text would insert the new text between all characters,
    // so that case changes nothing.
    if (!from.isEmpty())
        m_str.replace(from, fromUtf8(newText), Qt::CaseSensitive);
    return 0;
}

int CString::Remove(char ch)
{
    m_str.remove(QChar(uchar(ch)), Qt::CaseSensitive);
    return 0;
}

// Gives 0 both for a position outside the text and for a character beyond Latin-1, such as the
// euro sign.
unsigned char CString::GetAt(int pos) const
{
    if (pos < 0 || pos >= m_str.length())
        return 0;
    const ushort u = m_str.at(pos).unicode();
    return u < 256 ? static_cast<unsigned char>(u) : 0;
}

// A count of 0 or less means the rest of the text: on "abcdef", Mid(2) gives "cdef" and Mid(2, 3)
// gives "cde". A negative position starts at 0.
CString CString::Mid(int pos, int count) const
{
    if (pos < 0)
        pos = 0;
    if (pos >= m_str.length())
        return CString();
    return CString(count <= 0 ? m_str.mid(pos) : m_str.mid(pos, count));
}

CString CString::Right(int count) const
{
    if (count < 0 || count >= m_str.length())
        return *this;
    return CString(m_str.right(count));
}

// A negative count returns the whole text, but 0 returns an empty one, unlike in Mid.
CString CString::Left(int count) const
{
    if (count < 0 || count >= m_str.length())
        return *this;
    return CString(m_str.left(count));
}

int CString::Compare(const char *other) const
{
    return m_str.compare(fromUtf8(other), Qt::CaseSensitive);
}

int CString::Compare(const CString &other) const
{
    return m_str.compare(other.m_str, Qt::CaseSensitive);
}

int CString::CompareNoCase(const char *other) const
{
    return m_str.compare(fromUtf8(other), Qt::CaseInsensitive);
}

int CString::CompareNoCase(const CString &other) const
{
    return m_str.compare(other.m_str, Qt::CaseInsensitive);
}

// Position of the first match or -1; an empty search text is found at 0.
int CString::Find(const char *text) const
{
    const QString s = fromUtf8(text);
    if (s.isEmpty())
        return 0;
    return m_str.indexOf(s, 0, Qt::CaseSensitive);
}

int CString::ReverseFind(const char *text) const
{
    return m_str.lastIndexOf(fromUtf8(text), -1, Qt::CaseSensitive);
}

CString CString::toXmlString() const
{
    return convertToXMLString(*this);
}

CString &CString::sprintf2023(const char *format, ...)
{
    if (!format) {
        m_str.clear();
        return *this;
    }
    // uselocale changes the calling thread's locale alone. Every path from here on must reach the
    // restoring call at the end.
    locale_t previous = uselocale(cLocale());
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    char small[512];
    const int n = vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        // A failed conversion leaves empty text.
        m_str.clear();
    } else if (size_t(n) < sizeof small) {
        // n leaves out the closing zero: 511 bytes still fit in the array, 512 go to a vector of
        // 513.
        m_str = QString::fromUtf8(small, n);
    } else {
        std::vector<char> big(size_t(n) + 1);
        vsnprintf(big.data(), big.size(), format, copy);
        m_str = QString::fromUtf8(big.data(), n);
    }
    va_end(copy);
    uselocale(previous);
    return *this;
}

std::string CString::toStdStringUTF8(int count) const
{
    // The cut is made before encoding, so count 1 on "é" yields two bytes.
    return cutAtZero((count > 0 ? m_str.left(count) : m_str).toUtf8());
}

std::string CString::toStdStringLatin1(int count) const
{
    const QString part = count > 0 ? m_str.left(count) : m_str;
    QByteArray bytes;
    bytes.reserve(part.length());
    // Each UTF-16 unit gives one byte, so a character outside the basic plane becomes two question
    // marks.
    for (QChar c : part)
        bytes.append(c.unicode() < 256 ? char(c.unicode()) : '?');
    return cutAtZero(bytes);
}
