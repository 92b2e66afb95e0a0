/*
 * Turns form values into Value elements of UTF-8 XML, each identified by schedule code, line and
 * row. The WriteAT1NetfileLine overloads decide whether a value is filed at all, bring it into
 * text form and hand it to writeValue, which builds the identifier and writes the element. They
 * return 1 for a filed line and 0 for a skipped one, so callers can add up the results. Rates
 * given as percentages pass through GetPercentStringForAT1, which turns them into decimal
 * fractions.
 */
#include "forms/at1lines.h"
#include "core/datefields.h"
#include "core/dates.h"
#include "core/fields.h"
#include "forms/filingnumbers_p.h"
#include "forms/netfilelines.h"
#include "forms/taxdataform.h"
#include "util/texthelpers.h"
#include "util/xmlwriters.h"

#include <cmath>
#include <cstdio>

namespace {

using quorvin_internal::truncatedWholeUnits;

// The first count characters; one beyond the BMP counts once.
QString leftCharacters(const QString &text, int count)
{
    // A surrogate pair advances end by two, so the cut never falls inside one.
    int end = 0;
    for (int taken = 0; taken < count && end < text.length(); ++taken)
        end += text.at(end).isHighSurrogate() && end + 1 < text.length() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    return text.left(end);
}

// Counts the line even without a file. The value goes in as given, so text must already be
// converted for XML.
int writeValue(FILE *file, const char *scheduleCode, int line, int row, const QString &value)
{
    if (file) {
        CString id;
        CTaxData_Form::formAT1NetfileLineItem(scheduleCode, line, row, id);
        const QByteArray bytes = (QStringLiteral("<Value LineItemID=\"") + id.m_str + QStringLiteral("\">") + value
                                  + QStringLiteral("</Value>\n"))
                                     .toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
    }
    return 1;
}

QString amountText(double v, int type)
{
    CString text;
    switch (type) {
    case AT1_VALUE_TEN_THOUSANDTHS: {
        // A rate entered as 0.0113 is 112.99999... times 10000 in binary; it files as 113.
        const double scaled = v * 10000.0;
        const qint64 units = truncatedWholeUnits(scaled + (scaled < 0 ? -1e-6 : 1e-6));
        // Padded with zeros to five places: 113 files as 00113.
        return QString::asprintf("%05lld", static_cast<long long>(units));
    }
    case AT1_VALUE_FRACTION_6:
        GetPercentStringForAT1(v * 100.0, 6, text);
        return text.m_str;
    case AT1_VALUE_PERCENT_6:
        GetPercentStringForAT1(v, 6, text);
        return text.m_str;
    case AT1_VALUE_PERCENT_4:
        GetPercentStringForAT1(v, 4, text);
        return text.m_str;
    case AT1_VALUE_FRACTION_4:
        GetPercentStringForAT1(v * 100.0, 4, text);
        return text.m_str;
    default:
        return QString::number(truncatedWholeUnits(v));
    }
}

} // namespace

void GetPercentStringForAT1(double x, int digits, CString &out)
{
    // The negated test also catches NaN, which becomes 0; 100 percent and more becomes 1.
    if (!(x < 100.0)) {
        out = CString(std::isnan(x) ? "0" : "1");
        return;
    }
    if (!(x > 0.0)) {
        out = CString("0");
        return;
    }
    int n = qBound(2, digits, 15);
    // Going from percent to fraction takes away two places, so this is the fraction counted in
    // units of its nth decimal. For 5 percent and 4 digits it is 500, which the loop below strips
    // to 5 with n at 2, giving .05.
    const double scaled = x * std::pow(10.0, n - 2);
    qint64 d = qint64(std::trunc(scaled));
    if (scaled - double(d) >= 0.5)
        ++d;
    qint64 whole = 1;
    for (int i = 0; i < n; ++i)
        whole *= 10;
    // Rounding can reach a full 1: 99.999 with 4 digits scales to 9999.9 and rounds to 10000.
    if (d >= whole) {
        out = CString("1");
        return;
    }
    // Too small to show in n digits: stripping zeros from 0 would never end.
    if (d == 0) {
        out = CString("0");
        return;
    }
    while (d % 10 == 0) {
        d /= 10;
        --n;
    }
    out = CString(QLatin1Char('.') + QString::number(d).rightJustified(n, QLatin1Char('0')));
}

void CTaxData_Form::formAT1NetfileLineItem(const char *scheduleCode, int line, int row, CString &out)
{
    out = CString(QString::asprintf("%3s%03d%03d", scheduleCode ? scheduleCode : "", line, row < 1 ? 1 : row));
}

int CTaxData_Form::WriteAT1NetfileLine(FILE *file, const char *scheduleCode, int line, int row,
                                       const CString &text, int maximum, int type)
{
    CString trimmed = FilingText(text, FILING_CHARSET_UTF8);
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return 0;
    QString value = trimmed.m_str;
    if (type == AT1_VALUE_PHONE) {
        const CString digits = GetRawPhoneStr(trimmed, true);
        if (digits.m_str == QLatin1String("0000000000"))
            return 0;
        // Without a maximum the number goes as it was typed.
        if (maximum > 0)
            value = digits.m_str;
    }
    if (maximum > 0)
        value = leftCharacters(value, maximum);
    // The conversion comes after the cut, so maximum counts the characters of the value itself and
    // the cut cannot fall inside converted text.
    return writeValue(file, scheduleCode, line, row, convertToXMLString(CString(value)).m_str);
}

int CTaxData_Form::WriteAT1NetfileLine(FILE *file, int line, int row, const CString &text, int maximum, int type)
{
    return WriteAT1NetfileLine(file, filingCode(), line, row, text, maximum, type);
}

int CTaxData_Form::WriteAT1NetfileLine(FILE *file, int line, int row, CFloatField &field, int type)
{
    const double v = field.m_value;
    // The negated comparison skips NaN along with amounts below 0.009, unless the type asks for
    // the line in every case.
    if (type != AT1_VALUE_WHOLE_ALWAYS && !(std::fabs(v) >= 0.009))
        return 0;
    return writeValue(file, filingCode(), line, row, amountText(v, type));
}

int CTaxData_Form::WriteAT1NetfileLine(FILE *file, int line, int row, int value, int)
{
    return writeValue(file, filingCode(), line, row, QString::number(value));
}

int CTaxData_Form::WriteAT1NetfileLine(FILE *file, int line, int row, CDateField &field, int)
{
    if (field.IsZero())
        return 0;
    CString text;
    FormatQDate(text, field.m_date, DATEFMT_YYYYMMDD);
    return writeValue(file, filingCode(), line, row, text.m_str);
}
