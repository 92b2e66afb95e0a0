/*
 * Implements the date and date-time fields on top of the conversions in core/dates. A date field
 * can be archived as a day number, exchanged as text and compared with a year, month and day.
 * Input that cannot be read leaves a null value, not an error.
 */
#include "core/datefields.h"
#include "core/dates.h"
#include "core/mydatastream.h"

CDateField::CDateField(ENUMTYPE_FIELD_ATTR attr)
    : CDateField(0, attr)
{
}

CDateField::CDateField(int fieldNumber, ENUMTYPE_FIELD_ATTR attr)
    : CField(fieldNumber, false, FIELD_FIRST_VERSION, FIELD_LAST_VERSION, attr, 0)
{
}

CDateField::CDateField(const QDate &date, bool keepNegative, ENUMTYPE_FIELD_ATTR attr, int extra,
                       unsigned int firstVersion)
    : CField(0, keepNegative, firstVersion, FIELD_LAST_VERSION, attr, extra)
    , m_date(date)
{
}

void CDateField::Serialize(unsigned int version, MyDataStream &ar)
{
    // Outside the field's versions nothing is read or written, which keeps the stream in step, and
    // m_date stays as it was.
    if (!isArchivedIn(version))
        return;
    if (ar.IsStoring()) {
        if (!m_date.isValid())
            m_date = QDate();
        ar.m_stream << qint64(m_date.toJulianDay());
    } else {
        qint64 day = 0;
        ar.m_stream >> day;
        // fromJulianDay gives the null date outside the range of QDate.
        m_date = QDate::fromJulianDay(day);
    }
}

int CDateField::readFromString(const CString &text)
{
    // Text that is no date sets the null date; the result is 0 either way.
    ReadQDate2(text, DATEFMT_YYYYMMDD, m_date);
    return 0;
}

int CDateField::toString(CString &out)
{
    FormatQDate(out, m_date, DATEFMT_YYYYMMDD);
    return 0;
}

void CDateField::set1YLater()
{
    if (!m_date.isValid()) {
        m_date = QDate();
        return;
    }
    // The new year can also fail: QDate has no year 0, so a date in year -1 becomes the null date.
    const int y = m_date.year() + 1;
    m_date = QDate::isValid(y, m_date.month(), m_date.day()) ? QDate(y, m_date.month(), m_date.day()) : QDate();
}

bool CDateField::IsZero() const
{
    return !m_date.isValid() || m_date == editMinimumDate();
}

// Stricter than QDate::isValid: 14 September 1752 is a real date but counts as none here.
bool CDateField::IsValid() const
{
    return !IsZero();
}

namespace {

// The null date sorts before every valid date, which is how a y-m-d that is
// no date must compare.
QDate limitDate(int y, int m, int d)
{
    return QDate::isValid(y, m, d) ? QDate(y, m, d) : QDate();
}

} // namespace

// With an impossible limit such as 30 February, any field that holds a date is after it.
bool CDateField::IsAfter(int y, int m, int d) const
{
    return IsValid() && m_date > limitDate(y, m, d);
}

// Not the plain opposite of IsAfter: without a date both are false.
bool CDateField::IsNotAfter(int y, int m, int d) const
{
    return IsValid() && !(m_date > limitDate(y, m, d));
}

bool CDateField::IsBefore(int y, int m, int d) const
{
    return IsValid() && m_date < limitDate(y, m, d);
}

bool CDateField::IsNotBefore(int y, int m, int d) const
{
    return IsValid() && !(m_date < limitDate(y, m, d));
}

CDateTimeField::CDateTimeField(ENUMTYPE_FIELD_ATTR attr)
    : CField(0, false, FIELD_FIRST_VERSION, FIELD_LAST_VERSION, attr, 0)
    , m_dateTime(QDateTime::currentDateTime())
{
}

int CDateTimeField::readFromString(const CString &text)
{
    // Text that does not match gives an invalid date-time. The 0 is a format argument the function
    // does not use.
    ReadQDateTime(text, 0, m_dateTime);
    return 0;
}

int CDateTimeField::toString(CString &out)
{
    FormatQDateTime(out, m_dateTime, 0);
    return 0;
}
