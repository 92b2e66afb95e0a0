#ifndef DATEFIELDS_H
#define DATEFIELDS_H

#include "formbase_global.h"
#include "core/fields.h"

#include <QDate>
#include <QDateTime>

// A date; null when there is none. The date edits show their minimum date,
// 14 September 1752, as empty, so that date counts as no date as well.
class FORMBASE_EXPORT CDateField : public CField
{
public:
    explicit CDateField(ENUMTYPE_FIELD_ATTR attr);
    CDateField(int fieldNumber, ENUMTYPE_FIELD_ATTR attr);
    CDateField(const QDate &date, bool keepNegative, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion);

    CDateField &operator=(const CDateField &other)
    {
        m_date = other.m_date;
        return *this;
    }
    bool operator!=(const CDateField &other) const { return m_date.toJulianDay() != other.m_date.toJulianDay(); }

    int getFieldType() const override { return FIELD_TYPE_DATE; }
    // The 64-bit day number; a date that is not valid goes as the null date.
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // "yyyyMMdd", "00000000" for no date.
    int readFromString(const CString &text) override;
    int toString(CString &out) override;

    void setNull() { m_date = QDate(); }
    void setZero() { m_date = QDate(); }
    void setCurTime() { m_date = QDate::currentDate(); }
    // Same day a year later; 29 February and no date give no date.
    void set1YLater();

    int getYear() const { return m_date.isValid() ? m_date.year() : 0; }
    int getMonth() const { return m_date.isValid() ? m_date.month() : 0; }
    int getDay() const { return m_date.isValid() ? m_date.day() : 0; }

    bool IsZero() const;
    bool IsValid() const;
    // False for no date. A y-m-d that is not a date is earlier than every date.
    bool IsAfter(int y, int m, int d) const;
    bool IsNotAfter(int y, int m, int d) const;
    bool IsBefore(int y, int m, int d) const;
    bool IsNotBefore(int y, int m, int d) const;

    // The minimum date of the date edits, shown there as empty.
    static QDate editMinimumDate() { return QDate(1752, 9, 14); }

    QDate m_date;
};

// A local date-time, now at construction. Not archived by Serialize; its text
// form travels in the form's XML block.
class FORMBASE_EXPORT CDateTimeField : public CField
{
public:
    explicit CDateTimeField(ENUMTYPE_FIELD_ATTR attr);

    CDateTimeField &operator=(const CDateTimeField &other)
    {
        m_dateTime = other.m_dateTime;
        return *this;
    }

    int getFieldType() const override { return FIELD_TYPE_DATETIME; }
    // "yyyy-MM-dd HH:mm:ssAP"
    int readFromString(const CString &text) override;
    int toString(CString &out) override;

    QDateTime m_dateTime;
};

#endif
