/*
 * Converts dates to and from text and counts days and months between them. Text always goes
 * through the C locale, so a user's locale does not change it. The day counts rest on
 * GetDaysFromYearStart, where 1 January is day 1, and periods include both their first and last
 * day unless a function takes one off. Missing dates are null QDate values, which sort before
 * every valid date; several branches depend on that.
 */
#include "core/dates.h"

#include <QLocale>

#include <climits>

namespace {

// Sets zeroText only when the code is found; an unknown code returns null and leaves it alone.
const char *patternFor(int code, const char **zeroText)
{
    struct Format { int code; const char *pattern; const char *zero; };
    static const Format formats[] = {
        {DATEFMT_HHMM, "hh:mm", "00:00"},
        {DATEFMT_YYYYMM, "yyyyMM", "000000"},
        {DATEFMT_MMDD, "MMdd", "0000"},
        {DATEFMT_DDMMYY, "dd/MM/yy", "00/00/00"},
        {DATEFMT_DDMMYYYY, "dd/MM/yyyy", "00/00/0000"},
        {DATEFMT_YYYYMMDD, "yyyyMMdd", "00000000"},
        {DATEFMT_ISO, "yyyy-MM-dd", "0000-00-00"},
    };
    for (const Format &f : formats) {
        if (f.code == code) {
            *zeroText = f.zero;
            return f.pattern;
        }
    }
    return nullptr;
}

// HH stays on the 24-hour clock even with AP, so five past one in the afternoon is written
// 13:05:00PM.
const QString kDateTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ssAP");

// Characters pos..pos+len-1 as a decimal number; 0 when they are none.
int numberAt(const QString &text, int pos, int len)
{
    bool ok = false;
    const int value = text.mid(pos, len).toInt(&ok, 10);
    return ok ? value : 0;
}

bool isLeapYear(int year)
{
    // 2000 is a leap year, 1900 is not; years below 1 count as ordinary ones.
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Leap years from year 1 to year y.
qint64 leapYearsUpTo(qint64 y)
{
    // For 2024 this is 506 - 20 + 5 = 491.
    return y < 1 ? 0 : y / 4 - y / 100 + y / 400;
}

int dayOfYear(const QDate &d)
{
    return GetDaysFromYearStart(d.year(), d.month(), d.day());
}

bool liesIn(const QDate &d, int year)
{
    return d.isValid() && d.year() == year;
}

int clampToInt(qint64 v)
{
    return v > INT_MAX ? INT_MAX : v < 0 ? 0 : int(v);
}

} // namespace

void GetCurTime(CString &out, int)
{
    out.m_str = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Returns the length of the text: 20 for the UTC form with T and Z, 19 for the local form, which
// has a space and no zone.
int getXMLDateTimeString(bool utc, CString &out)
{
    if (utc)
        out.m_str = QLocale::c().toString(QDateTime::currentDateTimeUtc(),
                                          QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    else
        GetCurTime(out);
    return out.GetLength();
}

void FormatQDate(CString &out, const QDate &date, int code)
{
    const char *zero = nullptr;
    const char *pattern = patternFor(code, &zero);
    // An unknown code leaves out unchanged, whereas an invalid date writes the zeros of the
    // format.
    if (!pattern)
        return;
    out.m_str = date.isValid() ? QLocale::c().toString(date, QLatin1String(pattern))
                               : QLatin1String(zero);
}

void ReadQDate2(const CString &text, int code, QDate &out)
{
    const QString &s = text.m_str;
    int year, month, day;
    if (code == DATEFMT_DDMMYYYY) {
        if (s.length() <= 9) {
            out = QDate();
            return;
        }
        year = numberAt(s, 6, 4);
        month = numberAt(s, 0, 2);
        day = numberAt(s, 3, 2);
    } else {
        if (s.length() <= 3) {
            out = QDate();
            return;
        }
        year = numberAt(s, 0, 4);
        // Missing parts count as 1: "2024" is read as 1 January 2024 and "202403" as 1 March 2024.
        month = s.length() > 5 ? numberAt(s, 4, 2) : 1;
        day = s.length() >= 8 ? numberAt(s, 6, 2) : 1;
    }
    // numberAt gives 0 for anything that is not a number, and 0 is no valid year, month or day, so
    // bad text ends as the null date.
    out = QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

bool ValidQDate(const QDate &date, int lastYear)
{
    if (!date.isValid())
        return false;
    // Both 1850 and lastYear are still accepted.
    return date.year() >= 1850 && date.year() <= lastYear && date.month() >= 1 && date.month() <= 12
        && date.day() >= 1 && date.day() <= 31;
}

void FormatQDateTime(CString &out, const QDateTime &dateTime, int)
{
    out.m_str = QLocale::c().toString(dateTime, kDateTimePattern);
}

void ReadQDateTime(const CString &text, int, QDateTime &out)
{
    out = QLocale::c().toDateTime(text.m_str, kDateTimePattern);
}

bool ValidQDateTime(const QDateTime &dateTime, int lastYear)
{
    const QDate d = dateTime.date();
    return d.isValid() && d.year() >= 1850 && d.year() <= lastYear;
}

int GetDaysInYear(int year)
{
    return isLeapYear(year) ? 366 : 365;
}

// Number of the day within its year, counted from 1: 1 March 2024 is 1 + 60 = 61. A day below 1
// counts as 1, but the upper end is not checked.
int GetDaysFromYearStart(int year, int month, int day)
{
    // Days before months 4 to 11, counted from the end of February.
    static const int afterFebruary[] = {31, 61, 92, 122, 153, 184, 214, 245};
    if (day < 1)
        day = 1;
    if (month == 1)
        return day;
    if (month == 2)
        return day + 31;
    // Days in January and February together.
    const int february = isLeapYear(year) ? 60 : 59;
    if (month == 3)
        return day + february;
    if (month >= 4 && month <= 11)
        return day + february + afterFebruary[month - 4];
    // March to November have 275 days, so 31 December 2023 is 31 + 59 + 275 = 365. Any month not
    // matched above also lands here.
    return day + february + 275;
}

// Counts both ends, so a single day gives 1; a missing date or a reversed period gives 0.
int GetDaysBetween(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid() || end < start)
        return 0;
    const int y1 = start.year();
    const int y2 = end.year();
    if (y1 == y2)
        return dayOfYear(end) - dayOfYear(start) + 1;
    // Whole years in between by count, so a far-off date cannot make a long loop.
    const qint64 between = qint64(y2) - y1 - 1;
    // From 30 December 2022 to 2 January 2025, two years lie between: 730 days plus 491 - 490 = 1
    // leap day. With 2 days of 2022 and 2 of 2025 the total is 735.
    const qint64 fullYears = between * 365 + leapYearsUpTo(qint64(y2) - 1) - leapYearsUpTo(y1);
    return clampToInt(qint64(GetDaysInYear(y1)) - dayOfYear(start) + 1 + fullYears + dayOfYear(end));
}

int GetMonthsBetween(const QDate &a, const QDate &b)
{
    if (a.year() == b.year())
        return qAbs(a.month() - b.month());
    // The arguments may come in either order.
    const QDate &later = a.year() > b.year() ? a : b;
    const QDate &earlier = a.year() > b.year() ? b : a;
    return 12 * (later.year() - earlier.year()) + (later.month() - earlier.month()) + 1;
}

// A missing start or end gives no days rather than -1.
int GetDaysBeforeDate(const QDate &start, const QDate &end, const QDate &date)
{
    if (date < start)
        return 0;
    // The date itself is not counted: in a period from 1 to 31 January, the 10th has 10 - 1 = 9
    // days before it.
    if (!(end < date))
        return qMax(0, GetDaysBetween(start, date) - 1);
    return GetDaysBetween(start, end);
}

int GetDaysAfterDate(const QDate &start, const QDate &end, const QDate &date)
{
    // A null date also sorts before a valid start and so gives the whole period.
    if (date < start)
        return GetDaysBetween(start, end);
    // Again without the date itself: from 10 to 31 January are 22 days, so 21 come after the 10th.
    if (!(end < date))
        return qMax(0, GetDaysBetween(date, end) - 1);
    return 0;
}

// The age reached during that calendar year, whatever the birthday: a birth on 31 December 1960
// gives 64 for 2024. Without a birth date the result is the year itself.
int GetAge(int year, const QDate &birth)
{
    return birth.isValid() ? year - birth.year() : year;
}

int DaysInCanadaInTaxYear(int year, const QDate &entry, const QDate &departure)
{
    // A date outside the year is treated like a missing one.
    const bool entryIn = liesIn(entry, year);
    const bool departureIn = liesIn(departure, year);
    int days;
    if (departureIn)
        days = dayOfYear(departure) + 1 - (entryIn ? dayOfYear(entry) : 1);
    else if (entryIn)
        days = GetDaysInYear(year) - dayOfYear(entry) + 1;
    else
        days = GetDaysInYear(year);
    // An entry later in the year than the departure would give a negative number.
    return qMax(0, days);
}

// Splits a period by calendar year: 15 December 2023 to 10 January 2024 has 365 - 349 + 1 = 17
// days in 2023 and 10 in 2024, together the 27 that GetDaysBetween gives.
int GetDaysWithinYear(const QDate &start, const QDate &end, int year)
{
    // Without both dates, or with the end first, the period holds no day.
    if (!start.isValid() || !end.isValid() || end < start)
        return 0;
    if (year < start.year() || year > end.year())
        return 0;
    const bool startIn = start.year() == year;
    const bool endIn = end.year() == year;
    if (startIn && endIn)
        return dayOfYear(end) - dayOfYear(start) + 1;
    if (startIn)
        return GetDaysInYear(year) - dayOfYear(start) + 1;
    if (endIn)
        return dayOfYear(end);
    // The period starts before the year and ends after it, so the year counts in full.
    return GetDaysInYear(year);
}

// Styles other than 1 and 2 give empty text.
CString GetDateStr(const QDate &date, int style)
{
    CString out;
    if (style == 1)
        FormatQDate(out, date, DATEFMT_YYYYMMDD);
    else if (style == 2)
        FormatQDate(out, date, DATEFMT_ISO);
    return out;
}
