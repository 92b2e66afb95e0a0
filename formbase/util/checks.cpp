/*
 * Decides whether entered values are acceptable and keeps nothing about them between calls. The
 * helpers at the top carry the shared work: byte and character scans, the mod-10 check digit, the
 * 15-character account layout and the address line rules. Many public functions only combine these
 * with a length or a fixed argument, so a change to one helper reaches several checks. Empty text
 * passes the name, city and address checks, while checks that need a fixed length refuse it.
 */
#include "util/checks.h"
#include "util/texthelpers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace {

bool letter(unsigned int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(unsigned int c) { return c >= '0' && c <= '9'; }

// Accented letters count as letters in names and address lines, so a Quebec
// name such as "Élise" or "rue Lévis" is not refused; the x and / signs of
// the diacritic table are not letters.
bool accentedLetter(unsigned int c) { return isCharDiacritic(static_cast<unsigned short>(c)) && c != 0xD7 && c != 0xF7; }

// Null counts as length 0, so the length tests refuse a null pointer before any byte of it is
// read.
size_t byteLength(const char *s) { return s ? std::strlen(s) : 0; }

// Tests the half-open range [from, to); an empty range passes. The cast keeps bytes above 0x7F
// from reaching the predicate as negative values.
template <typename Pred>
bool allBytes(const char *s, size_t from, size_t to, Pred pred)
{
    for (size_t i = from; i < to; ++i) {
        if (!pred(static_cast<unsigned char>(s[i])))
            return false;
    }
    return true;
}

// Each character through the 8-bit accessor: above U+00FF reads as 0.
template <typename Pred>
bool allCodes(const CString &text, Pred pred)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!pred(text.GetAt(i)))
            return false;
    }
    return true;
}

bool inSpecialValues(const char *value, const char *const *list)
{
    if (!list)
        return false;
    for (; *list; ++list) {
        if (stricmp(value, *list) == 0)
            return true;
    }
    return false;
}

// The mod-10 check digit that the digits s[0..n-1) call for.
int mod10CheckDigit(const char *s, size_t n)
{
    int sum = 0;
    for (size_t i = 0; i < n; ++i) {
        // For "18" the 8 is doubled to 16 and folded to 1 + 6 = 7, the 1 is added as it is, and
        // the sum 8 calls for check digit 2, so "182" passes CheckMod10.
        int v = s[i] - '0';
        // Every second digit moving left from the one before the check digit.
        if ((n - i) % 2 == 1) {
            v *= 2;
            v = v / 10 + v % 10;
        }
        sum += v;
    }
    // A sum ending in 0 needs its own case, because 10 - 0 would not be a digit.
    return sum % 10 == 0 ? 0 : 10 - sum % 10;
}

bool programAccount(const char *s, const char *program, bool withMod10, bool rejectZeroRoot)
{
    if (byteLength(s) != 15 || byteLength(program) != 2)
        return false;
    // A root of nine zeros would pass the mod-10 test, as its sum is 0 and its last digit is 0, so
    // it needs this separate refusal.
    if (rejectZeroRoot && std::strncmp(s, "000000000", 9) == 0)
        return false;
    // Must come before the mod-10 step, which subtracts '0' from each byte without checking it.
    if (!allBytes(s, 0, 9, digit))
        return false;
    if (withMod10 && mod10CheckDigit(s, 8) != s[8] - '0')
        return false;
    if (!allBytes(s, 11, 15, digit))
        return false;
    // Layout by index: 0 to 8 root, 9 and 10 program identifier, 11 to 14 reference. The
    // identifier is copied out because stricmp needs a terminated string.
    const char id[3] = {s[9], s[10], '\0'};
    return stricmp(id, program) == 0;
}

// The UTF-8 form of U+00C0..U+00FF is 0xC3 followed by 0x80..0xBF.
bool utf8AccentedLetterAt(const unsigned char *b, size_t n, size_t i)
{
    // For U+00C9 the bytes are 0xC3 0x89, and 0xC0 + (0x89 - 0x80) gives 0xC9 back. The i + 1 < n
    // test comes first so that the second byte is never read past the end.
    return i + 1 < n && b[i] == 0xC3 && b[i + 1] >= 0x80 && b[i + 1] <= 0xBF
        && accentedLetter(0xC0u + (b[i + 1] - 0x80u));
}

bool forbiddenInName(unsigned int c)
{
    static const char forbidden[] = "\"#$%&()*+,/:;<=>?@[\\]^_`{|}~";
    // strchr also finds the terminating zero, so without the c != 0 test a zero would count as
    // forbidden.
    return c != 0 && std::strchr(forbidden, int(c)) != nullptr;
}

enum class PreCheck { Pass, Fail, Continue };

PreCheck PreCheckAddrLine(CString &line)
{
    // Trims the caller's own text, so the end tests below and in addressLine see real characters
    // rather than blanks.
    line.Trim();
    const QString &s = line.m_str;
    if (s.isEmpty())
        return PreCheck::Pass;
    for (const char *marker : {"C/O", "c/o", "A/S", "a/s"}) {
        if (s.contains(QLatin1String(marker), Qt::CaseSensitive))
            return PreCheck::Fail;
    }
    static const QString badEnds = QStringLiteral("-`\\/&()<>{}[]#");
    // A full stop is refused at the start only; at the end it is allowed, as in "12 Main St."
    if (badEnds.contains(s.at(0)) || s.at(0) == QLatin1Char('.'))
        return PreCheck::Fail;
    if (badEnds.contains(s.at(s.length() - 1)))
        return PreCheck::Fail;
    return PreCheck::Continue;
}

// The first character must be a letter or digit, the last one of those or a full stop, and those
// between may also come from inner. PreCheckAddrLine has already dealt with empty text, so
// GetAt(0) and GetAt(n - 1) are valid here.
bool addressLine(CString &line, const char *inner)
{
    switch (PreCheckAddrLine(line)) {
    case PreCheck::Pass: return true;
    case PreCheck::Fail: return false;
    case PreCheck::Continue: break;
    }
    const int n = line.GetLength();
    auto alnum = [](unsigned int c) { return letter(c) || digit(c) || accentedLetter(c); };
    const unsigned int first = line.GetAt(0);
    const unsigned int last = line.GetAt(n - 1);
    if (!alnum(first) || !(alnum(last) || last == '.'))
        return false;
    for (int i = 1; i < n - 1; ++i) {
        const unsigned int c = line.GetAt(i);
        // GetAt gives 0 for a character above U+00FF. It must be refused before strchr, which
        // would match 0 with the end of inner.
        if (!alnum(c) && (c == 0 || !std::strchr(inner, int(c))))
            return false;
    }
    return true;
}

} // namespace

bool IsT2ValidCharCode(unsigned int code)
{
    if (code >= 0x20 && code <= 0x7E)
        return true;
    // Must stay in ascending order, because binary_search relies on it.
    static const unsigned char extra[] = {
        0x91, 0x92, 0xA1, 0xA2, 0xA3, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAB, 0xAC, 0xAE, 0xAF,
        0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
        0xC0, 0xC2, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4, 0xD6, 0xD7, 0xD9, 0xDB, 0xDC,
        0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF6, 0xF7, 0xF9, 0xFB, 0xFC};
    // The range test comes before the cast, which would otherwise turn a code such as 0x1A1 into
    // the accepted 0xA1.
    return code <= 0xFF && std::binary_search(std::begin(extra), std::end(extra), static_cast<unsigned char>(code));
}

bool CheckT2ValidChar(const CString &text)
{
    return allCodes(text, IsT2ValidCharCode);
}

bool CheckMod10(const char *s)
{
    const size_t n = byteLength(s);
    // An empty or null text has even length 0 and is refused here, so n - 1 below cannot wrap
    // around.
    if (n % 2 == 0 || !allBytes(s, 0, n, digit))
        return false;
    return mod10CheckDigit(s, n - 1) == s[n - 1] - '0';
}

bool CheckSIN(const char *sin) { return CheckSIN(sin, nullptr); }

bool CheckSIN(const char *sin, const char *const *specialValues)
{
    // A listed special value is accepted before the length and digit tests, so it need not look
    // like a number.
    return sin && (inSpecialValues(sin, specialValues) || (byteLength(sin) == 9 && CheckMod10(sin)));
}

bool CheckNISAPIN(const char *pin)
{
    // Digits only: any other byte would enter the sum as a stray value.
    if (byteLength(pin) != 8 || !allBytes(pin, 0, 8, digit) || pin[0] - '0' > 2)
        return false;
    // The same sum as in mod10CheckDigit, with the doubling counted from the left. For "1234567"
    // the terms are 2, 2, 6, 4, 1, 6 and 5, which make 26 and call for 4, so "12345674" is
    // accepted.
    int sum = 0;
    for (int i = 0; i < 7; ++i) {
        int v = pin[i] - '0';
        if (i % 2 == 0) {
            v *= 2;
            v = v / 10 + v % 10;
        }
        sum += v;
    }
    const int expected = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return expected == pin[7] - '0';
}

bool CheckDate(const char *yyyymmdd)
{
    return byteLength(yyyymmdd) >= 8 && allBytes(yyyymmdd, 0, 8, digit);
}

bool CheckName(const char *utf8)
{
    const size_t n = byteLength(utf8);
    if (n == 0)
        return true;
    const auto *b = reinterpret_cast<const unsigned char *>(utf8);
    if (!letter(b[0]) && !utf8AccentedLetterAt(b, n, 0))
        return false;
    const unsigned int last = b[n - 1];
    // An accented last letter takes two bytes, so the test for it starts at n - 2.
    if (!letter(last) && !digit(last) && last != '-' && !(n >= 2 && utf8AccentedLetterAt(b, n, n - 2)))
        return false;
    // With one or two bytes the end tests have already looked at all of them.
    if (n <= 2)
        return true;
    // Works byte by byte on UTF-8: the bytes of a multi-byte character are all 0x80 or above and
    // so never equal one of the forbidden ASCII signs.
    return allBytes(utf8, 1, n - 1, [](unsigned int c) { return !forbiddenInName(c); });
}

bool CheckSpouseName(const char *utf8) { return CheckName(utf8); }

bool CheckBusiName(const CString &name) { return CheckName(name.toStdStringUTF8().c_str()); }

bool CheckCityName(const CString &city)
{
    // Reads the UTF-16 units directly rather than through GetAt, so characters above U+00FF are
    // judged by their real code.
    for (QChar ch : city.m_str) {
        const ushort c = ch.unicode();
        if (letter(c) || digit(c) || isCharDiacritic(c))
            continue;
        if (c == ' ' || c == '\'' || c == '-' || c == '.' || c == '/')
            continue;
        return false;
    }
    return true;
}

bool CheckCAPostCode(const char *code)
{
    const size_t n = byteLength(code);
    if (n < 6)
        return false;
    char c[6];
    if (n == 6) {
        std::memcpy(c, code, 6);
    } else {
        // Here the text has at least seven bytes, so index 4 to 6 exists. "K1A 0B1" and "K1A-0B1"
        // are both reduced to "K1A0B1" before the pattern test.
        if (code[3] != ' ' && code[3] != '-')
            return false;
        std::memcpy(c, code, 3);
        std::memcpy(c + 3, code + 4, 3);
    }
    for (int i = 0; i < 6; ++i) {
        const unsigned char u = static_cast<unsigned char>(c[i]);
        if (i % 2 == 0 ? !letter(u) : !digit(u))
            return false;
    }
    return true;
}

bool CheckUSPostCode(const char *code)
{
    const size_t n = byteLength(code);
    // The three lengths fit "12345", "123456789" and "12345-6789".
    if (n != 5 && n != 9 && n != 10)
        return false;
    return allBytes(code, 0, n, [](unsigned int c) { return digit(c) || c == '-'; });
}

bool CheckCountryCode(const char *code)
{
    return byteLength(code) == 3 && allBytes(code, 0, 3, [](unsigned int c) { return c >= 'A' && c <= 'Z'; });
}

bool CheckIsAlphaOrSpace(const CString &text)
{
    return allCodes(text, [](unsigned char c) { return c == ' ' || IsAlphaChar(char(c)); });
}

bool CheckIsDigitStr(const CString &text, int)
{
    return allCodes(text, [](unsigned char c) { return digit(c); });
}

bool CheckPartnershipIDOrFileID(const CString &id)
{
    return id.GetLength() == 9 && CheckIsDigitStr(id);
}

bool CheckPartnershipNumber(const CString &number) { return CheckPartnershipIDOrFileID(number); }

bool CheckTaxShelterNumber(const CString &number)
{
    if (number.GetLength() != 8)
        return false;
    const unsigned char t = number.GetAt(0);
    const unsigned char s = number.GetAt(1);
    // Two letters in any case and then six digits, as in "TS012345".
    return (t == 'T' || t == 't') && (s == 'S' || s == 's') && CheckIsDigitStr(CString(number.m_str.mid(2)));
}

bool CheckSREDFieldCode(const char *code)
{
    return byteLength(code) == 7 && allBytes(code, 0, 7, [](unsigned int c) { return digit(c) || c == '.'; });
}

bool CheckTrustNumber(const char *number) { return CheckTrustNumber(number, nullptr); }

bool CheckTrustNumber(const char *number, const char *const *specialValues)
{
    if (number && inSpecialValues(number, specialValues))
        return true;
    if (byteLength(number) != 9)
        return false;
    const char first = number[0];
    return (first == 'T' || first == 't' || first == 'A') && allBytes(number, 1, 9, digit);
}

bool CheckBusiNumForProgram(const char *number, const char *program, bool withMod10)
{
    return programAccount(number, program, withMod10, true);
}

// Unlike the business number checks, this one does not refuse a root of nine zeros.
bool CheckPartnershipID(const char *id) { return programAccount(id, "RZ", true, false); }

bool CheckBusiNum(const char *number) { return CheckBusiNumForProgram(number, "RC", true); }

bool CheckBusiNum2(const char *number)
{
    static const char *const accepted[] = {"NR", nullptr};
    return number && (inSpecialValues(number, accepted) || CheckBusiNum(number));
}

bool CheckGSTAccountNumber(const CString &number)
{
    // The root's check digit is not tested for this program, only the layout and the non-zero
    // root.
    return CheckBusiNumForProgram(number.toStdStringUTF8().c_str(), "RT", false);
}

bool CheckPhoneNumber(const CString &text, bool allowZeros)
{
    const QString digits = GetRawPhoneStr(text, false).m_str;
    if (digits.length() < 10)
        return false;
    return allowZeros || digits != QLatin1String("0000000000");
}

bool CheckPhoneNumber(const CString &text) { return CheckPhoneNumber(text, false); }

bool CheckPhoneFlatEditNumber(const CString &text, bool allowZeros)
{
    static const QString phoneChars = QStringLiteral("0123456789()- ");
    const bool hasPhoneChar = std::any_of(text.m_str.begin(), text.m_str.end(),
                                          [](QChar c) { return phoneChars.contains(c); });
    return hasPhoneChar && CheckPhoneNumber(text, allowZeros);
}

bool ChkPhoneStrHasSomething(const CString &text)
{
    const QString digits = GetRawPhoneStr(text, true).m_str;
    // False only when the first three digits and the seven after them are all zeros; a shorter
    // result counts as having something.
    return digits.left(3) != QLatin1String("000") || digits.mid(3, 7) != QLatin1String("0000000");
}

// Differs from CheckAddrCO only in the signs allowed inside the line: this one also takes '#',
// parentheses and the comma.
bool CheckAddress(CString &line) { return addressLine(line, " #&'(),-./"); }

bool CheckAddrCO(CString &line) { return addressLine(line, " &'-./"); }

bool CheckIfAmongListOfString(const CString &text, const std::list<CString> &list)
{
    return std::any_of(list.begin(), list.end(), [&](const CString &s) { return s.CompareNoCase(text) == 0; });
}

bool CheckIfAllSomeStringsAreSame(const std::list<CString> &values, const std::list<CString> &exempt)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->IsEmpty() || CheckIfAmongListOfString(*it, exempt))
            continue;
        // Looking only at later values is enough, as earlier pairs were compared already. In "A",
        // "b", "a" the first value meets the third and the result is false.
        for (auto later = std::next(it); later != values.end(); ++later) {
            if (it->CompareNoCase(*later) == 0)
                return false;
        }
    }
    return true;
}

bool checkEmail(const char *latin1)
{
    // Built and optimized once, on the first call, and then reused by later ones.
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}"));
        re.optimize();
        return re;
    }();
    // A null pointer becomes an empty text, which is refused below.
    const QString text = QString::fromLatin1(latin1 ? latin1 : "").trimmed();
    return !text.isEmpty() && pattern.match(text).hasMatch();
}
