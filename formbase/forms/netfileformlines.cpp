/*
 * Turns form answers such as amounts, choices, dates and telephone numbers into the value lines of
 * a filing record. Each writer first decides whether its value earns a line, then writes it and
 * records it in the map, under row 1 unless it is given a row. Numbers leave through writeValue,
 * texts through the cleaning writers of netfilelines.
 */
#include "forms/netfileformlines.h"
#include "core/dates.h"
#include "forms/filingnumbers_p.h"
#include "util/checks.h"
#include "util/texthelpers.h"

#include <cmath>

namespace {

// The null check sits here so that callers can go on to record in the map. The value skips
// FilingText, so pass only text made from numbers or literals.
void writeValue(FILE *file, int line, const QByteArray &value)
{
    if (!file)
        return;
    const QByteArray bytes = QString::asprintf("%03d", line).toLatin1() + value + NETFILE_LINE_END;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
}

} // namespace

qint64 netfileWholeDollars(double value)
{
    // Half a dollar is added away from zero before the fraction is dropped: 2.50 becomes 3.00 and
    // gives 3, -2.50 gives -3, and 2.49 becomes 2.99 and gives 2.
    return quorvin_internal::truncatedWholeUnits(value > 0 ? value + 0.5 : value - 0.5);
}

int writeNetfileAmountLine(FILE *file, NetfileFieldMap &map, int line, double value)
{
    // An amount of 0.30 passes this test and is filed as 0, while the map keeps 0.30.
    if (!std::isfinite(value) || std::fabs(value) < 0.009)
        return 0;
    writeValue(file, line, QByteArray::number(netfileWholeDollars(value)));
    addFloatValue(map, line, value, 1);
    return 1;
}

void writeNetfileAmountOrZeroLine(FILE *file, NetfileFieldMap &map, int line, double value)
{
    // Infinities and NaN are refused there too, so they are filed and recorded as 0.
    if (writeNetfileAmountLine(file, map, line, value))
        return;
    writeValue(file, line, QByteArrayLiteral("0"));
    addFloatValue(map, line, 0.0, 1);
}

void writeNetfileIntLine(FILE *file, NetfileFieldMap &map, int line, int fileValue, int mapValue)
{
    writeValue(file, line, QByteArray::number(fileValue));
    addIntValue(map, line, mapValue, 1);
}

int writeNetfileChoiceLine(FILE *file, NetfileFieldMap &map, int line, int value, int first, int last)
{
    // INT_MAX lies inside the default range, but adding one to it below would overflow.
    if (value < first || value > last || value == INT_MAX)
        return 0;
    writeNetfileIntLine(file, map, line, value + 1, value);
    return 1;
}

void writeNetfileYesNoLine(FILE *file, NetfileFieldMap &map, int line, int answer)
{
    const bool yes = answer == 0;
    writeValue(file, line, yes ? QByteArrayLiteral("1") : QByteArrayLiteral("2"));
    addBoolValue(map, line, yes, 1);
}

int writeNetfileFlagLine(FILE *file, NetfileFieldMap &map, int line, bool set)
{
    if (!set)
        return 0;
    writeValue(file, line, QByteArrayLiteral("1"));
    addBoolValue(map, line, true, 1);
    return 1;
}

void writeNetfileDateLine(FILE *file, NetfileFieldMap &map, int line, const QDate &date, const CString &suffix)
{
    CString text;
    FormatQDate(text, date, DATEFMT_YYYYMMDD);
    text += suffix;
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, line, text);
}

int writeNetfilePercentLine(FILE *file, NetfileFieldMap &map, int line, double percent)
{
    if (!std::isfinite(percent) || percent <= 0.0009)
        return 0;
    if (percent >= 100.0) {
        writeValue(file, line, QByteArrayLiteral("100"));
        addFloatValue(map, line, 100.0, 1);
        return 1;
    }
    CString text;
    // The positive count keeps trailing zeros, so 12.5 is filed as 12.500.
    GetPercentStringForNetfile(percent, 3, text);
    writeValue(file, line, text.m_str.toLatin1());
    addFloatValue(map, line, percent, 1);
    return 1;
}

int writeNetfilePhoneLine(FILE *file, NetfileFieldMap &map, int line, const CString &phone)
{
    const CString digits = GetRawPhoneStr(phone, true);
    if (digits.Compare("0000000000") == 0)
        return 0;
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(file, map, line, digits.Left(15));
    return 1;
}

void writeNetfileRowTextLine(FILE *file, NetfileFieldMap &map, int line, int row, const CString &text,
                             int maxChars)
{
    writeNetfileLoopedTextLine(file, line, row, maxChars < 0 ? text : text.Left(maxChars));
    addStringValue(map, line, text, row);
}

bool hasFilingControlChar(const CString &text, bool allowLineBreaks)
{
    for (const QChar c : text.m_str) {
        const ushort u = c.unicode();
        if (allowLineBreaks && (u == '\r' || u == '\n'))
            continue;
        // None of these codes is a surrogate, so testing the text one code unit at a time is
        // enough.
        const bool control = u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || u == 0x2028 || u == 0x2029;
        if (control && !IsT2ValidCharCode(u))
            return true;
    }
    return false;
}
