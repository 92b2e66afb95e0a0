#ifndef DATES_H
#define DATES_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <QDate>
#include <QDateTime>

// Format codes of FormatQDate and ReadQDate2.
enum {
    DATEFMT_HHMM = 5,       // "hh:mm"
    DATEFMT_YYYYMM = 6,     // "yyyyMM"
    DATEFMT_MMDD = 7,       // "MMdd"
    DATEFMT_DDMMYY = 8,     // "dd/MM/yy"
    DATEFMT_DDMMYYYY = 10,  // "dd/MM/yyyy", read back month first
    DATEFMT_YYYYMMDD = 18,  // "yyyyMMdd"
    DATEFMT_ISO = 19        // "yyyy-MM-dd"
};

// The current local date-time as "yyyy-MM-dd HH:mm:ss".
FORMBASE_EXPORT void GetCurTime(CString &out, int unused = 0);
// UTC "yyyy-MM-ddTHH:mm:ssZ" or local "yyyy-MM-dd HH:mm:ss"; the length.
FORMBASE_EXPORT int getXMLDateTimeString(bool utc, CString &out);

// The code's pattern, its zero text for a null or invalid date; an unknown
// code leaves out as it is.
FORMBASE_EXPORT void FormatQDate(CString &out, const QDate &date, int code);
// Code 10 reads "MM/dd/yyyy"; every other code the compact "yyyy[MM[dd]]".
// Text that is no date gives the null date.
FORMBASE_EXPORT void ReadQDate2(const CString &text, int code, QDate &out);
FORMBASE_EXPORT bool ValidQDate(const QDate &date, int lastYear);

FORMBASE_EXPORT void FormatQDateTime(CString &out, const QDateTime &dateTime, int unused = 0);
FORMBASE_EXPORT void ReadQDateTime(const CString &text, int unused, QDateTime &out);
FORMBASE_EXPORT bool ValidQDateTime(const QDateTime &dateTime, int lastYear);

// Day counts use the Gregorian rule for years 1 on; years of 0 or less are
// never leap years. Both ends of a period count.
FORMBASE_EXPORT int GetDaysInYear(int year);
FORMBASE_EXPORT int GetDaysFromYearStart(int year, int month, int day);
FORMBASE_EXPORT int GetDaysBetween(const QDate &start, const QDate &end);
FORMBASE_EXPORT int GetMonthsBetween(const QDate &a, const QDate &b);
FORMBASE_EXPORT int GetDaysBeforeDate(const QDate &start, const QDate &end, const QDate &date);
FORMBASE_EXPORT int GetDaysAfterDate(const QDate &start, const QDate &end, const QDate &date);
FORMBASE_EXPORT int GetAge(int year, const QDate &birth);
FORMBASE_EXPORT int DaysInCanadaInTaxYear(int year, const QDate &entry, const QDate &departure);
FORMBASE_EXPORT int GetDaysWithinYear(const QDate &start, const QDate &end, int year);

// Style 1 "yyyyMMdd", style 2 "yyyy-MM-dd", other styles the empty text.
FORMBASE_EXPORT CString GetDateStr(const QDate &date, int style);

#endif
