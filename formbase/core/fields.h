#ifndef FIELDS_H
#define FIELDS_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <string>
#include <vector>

class MyDataStream;
class QDebug;

// Roll-over rule of a field and its flags. Forms pass plain numbers and
// combine the rule with the flag bit, so this is an integer type.
typedef int ENUMTYPE_FIELD_ATTR;
enum : int {
    FIELD_ATTR_NONE = 0,
    FIELD_ATTR_CARRY_FORWARD = 1, // amount kept at the year roll-over
    FIELD_ATTR_INCREMENT = 2,     // integer incremented
    FIELD_ATTR_NEXT_YEAR = 3,     // date moved one year later
    FIELD_ATTR_CLEAR_DATE = 4,
    FIELD_ATTR_CLEAR_TEXT = 5,
    FIELD_ATTR_TEXT_AS_IS = 0x10000 // text left untouched by ValidateAndCorrect
};

// Type codes returned by getFieldType.
enum : int {
    FIELD_TYPE_INT = 0,
    FIELD_TYPE_BOOL = 1,
    FIELD_TYPE_STRING = 2,
    FIELD_TYPE_FLOAT = 3,
    FIELD_TYPE_DATE = 4,
    FIELD_TYPE_DATETIME = 5
};

// Default archive version range of a field.
const unsigned int FIELD_FIRST_VERSION = 0x10000;
const unsigned int FIELD_LAST_VERSION = 0xFFFFFFF;

// A typed form value with its name, filing line number, archive version range
// and roll-over attribute. Fields are owned by their form; assignment between
// fields copies the value only, never the name or number.
class FORMBASE_EXPORT CField
{
public:
    CField(int fieldNumber, bool keepNegative, unsigned int firstVersion, unsigned int lastVersion,
           ENUMTYPE_FIELD_ATTR attr, int extra);
    CField(const CField &) = default;
    CField &operator=(const CField &) = delete;
    virtual ~CField();

    virtual int getFieldType() const = 0;
    // Reads or writes the value when version lies in the field's range.
    virtual void Serialize(unsigned int version, MyDataStream &ar);
    virtual int ValidateAndCorrect();
    virtual bool canFieldSavedInXML() const;
    // <f n="name">value</f>; -1 and out untouched when not saved in XML.
    virtual int writeToString(CString &out);
    virtual int readFromString(const CString &text) = 0;
    virtual int toString(CString &out);
    // <f><c>name</c><v>value</v></f>, with the same results.
    virtual int writeToXmlForPdf(CString &out);

    bool isArchivedIn(unsigned int version) const
    {
        return version >= m_firstVersion && version <= m_lastVersion;
    }

    std::string m_name;
    std::string m_secondName;
    bool m_bKeepNegative;
    int m_fieldNumber;
    unsigned int m_firstVersion;
    unsigned int m_lastVersion;
    ENUMTYPE_FIELD_ATTR m_attr;
    int m_extra;

protected:
    int writeElement(CString &out, bool withSecondName);
};

// "FF(id: <number>, value: <text>)"
FORMBASE_EXPORT QDebug operator<<(QDebug dbg, CField &field);

class FORMBASE_EXPORT CIntField : public CField
{
public:
    CIntField(int value, ENUMTYPE_FIELD_ATTR attr);
    CIntField(int fieldNumber, int value, ENUMTYPE_FIELD_ATTR attr);
    CIntField(int fieldNumber, int value, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion);

    CIntField &operator=(const CIntField &other)
    {
        m_value = other.m_value;
        return *this;
    }
    bool operator!=(const CIntField &other) const { return m_value != other.m_value; }

    int getFieldType() const override { return FIELD_TYPE_INT; }
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // Adds p="second name" when the owner set one.
    int writeToString(CString &out) override;
    int readFromString(const CString &text) override;
    int toString(CString &out) override;

    qint32 m_value;
};

class FORMBASE_EXPORT CIntFieldNotused : public CIntField
{
public:
    CIntFieldNotused(unsigned int firstVersion, unsigned int lastVersion);
};

class FORMBASE_EXPORT CBoolField : public CField
{
public:
    explicit CBoolField(int value);
    CBoolField(int fieldNumber, int value);
    CBoolField(int fieldNumber, int value, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion);

    CBoolField &operator=(const CBoolField &other)
    {
        m_value = other.m_value;
        return *this;
    }
    bool operator!=(const CBoolField &other) const { return m_value != other.m_value; }

    int getFieldType() const override { return FIELD_TYPE_BOOL; }
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // "false", "0" and "no" in any case are false, every other text true.
    int readFromString(const CString &text) override;
    int toString(CString &out) override;

    qint32 m_value;
};

class FORMBASE_EXPORT CBoolFieldNotused : public CBoolField
{
public:
    CBoolFieldNotused(unsigned int firstVersion, unsigned int lastVersion);
};

class FORMBASE_EXPORT CStringField : public CField
{
public:
    CStringField(const char *latin1Text, int maxLength);
    CStringField(int fieldNumber, const char *latin1Text, int maxLength, unsigned int firstVersion);
    CStringField(int fieldNumber, const char *latin1Text, int maxLength, ENUMTYPE_FIELD_ATTR attr, int extra,
                 unsigned int firstVersion);

    // Copies the text, not the maximum length.
    CStringField &operator=(const CStringField &other)
    {
        m_value = other.m_value;
        return *this;
    }
    // Compared with white space simplified; case counts.
    bool operator!=(const CStringField &other) const;

    int getFieldType() const override { return FIELD_TYPE_STRING; }
    // Fixed form: m_maxLength bytes of UTF-8, zero-filled. Long form: a block.
    void Serialize(unsigned int version, MyDataStream &ar) override;
    int ValidateAndCorrect() override;
    bool canFieldSavedInXML() const override;
    int readFromString(const CString &text) override;
    int toString(CString &out) override;

    bool IsEmptyIfRemoveBlank() const;
    bool IsAllZero() const;
    void RemoveBlanks();
    CString GetTrimedString() const;
    operator std::string() const;
    void removeContinuousSpaces();
    void removeCOInAddr();

    static void setLargeSizeSerializeOption(unsigned int version, unsigned int size);

    CString m_value;
    int m_maxLength;

    static bool p_for_large_size_serialize;
    static unsigned int p_for_large_size_serialize_version;
    static unsigned int p_for_large_size_serialize_size;

private:
    bool usesLongForm(unsigned int version) const;
};

class FORMBASE_EXPORT CStringFieldNotused : public CStringField
{
public:
    CStringFieldNotused(int maxLength, unsigned int firstVersion, unsigned int lastVersion);
};

// An amount. Assigning a double rounds it: plain amounts to whole units under
// p_for_quorvin and to cents otherwise; the variants keep their own decimals.
class FORMBASE_EXPORT CFloatField : public CField
{
public:
    CFloatField(double value, int fieldNumber);
    CFloatField(double value, int fieldNumber, bool keepNegative, unsigned int firstVersion,
                ENUMTYPE_FIELD_ATTR attr);
    CFloatField(bool nonNegative, double value, int fieldNumber, bool keepNegative, ENUMTYPE_FIELD_ATTR attr,
                int extra, unsigned int firstVersion);
    // Version range only. Unsigned so that CFloatField(0, number) stays an amount.
    CFloatField(unsigned int firstVersion, unsigned int lastVersion);

    // An infinite or NaN value is stored as 0.
    CFloatField &operator=(double x);
    CFloatField &operator=(const CFloatField &other)
    {
        m_value = other.m_value;
        return *this;
    }
    // Amounts closer than 0.009 are equal.
    bool operator!=(const CFloatField &other) const;

    double operator+(const CFloatField &o) const { return m_value + o.m_value; }
    double operator-(const CFloatField &o) const { return m_value - o.m_value; }
    double operator*(const CFloatField &o) const { return m_value * o.m_value; }
    double operator/(const CFloatField &o) const { return m_value / o.m_value; }
    double operator+(double x) const { return m_value + x; }
    double operator-(double x) const { return m_value - x; }
    double operator*(double x) const { return m_value * x; }
    double operator/(double x) const { return m_value / x; }

    // Cut toward zero; with round, halves go away from zero first.
    int getIntVal(bool round) const;
    void setNDecimalsToSave(int decimals) { m_decimalsToSave = decimals; }

    int getFieldType() const override { return FIELD_TYPE_FLOAT; }
    void Serialize(unsigned int version, MyDataStream &ar) override;
    int ValidateAndCorrect() override;
    int readFromString(const CString &text) override;
    int toString(CString &out) override;

    bool m_bNonNegative;
    bool m_bInversePrint;
    double m_value;
    int m_decimalsToSave;

    static bool p_for_quorvin;

protected:
    // How operator=(double) rounds; a member, so assigning through a
    // CFloatField reference rounds as the field's own class does.
    enum AssignRounding { ROUND_BY_SWITCH, ROUND_WHOLE_UNITS, ROUND_FOUR_DECIMALS, ROUND_OWN_DECIMALS };
    AssignRounding m_assignRounding = ROUND_BY_SWITCH;
};

// A rate in percent: four decimals, kept within 0 to 100.
class FORMBASE_EXPORT CPercentField : public CFloatField
{
public:
    CPercentField(double value, int fieldNumber, bool keepNegative, unsigned int firstVersion);
    CPercentField(bool nonNegative, double value, int fieldNumber, bool keepNegative, ENUMTYPE_FIELD_ATTR attr,
                  int extra, unsigned int firstVersion);

    using CFloatField::operator=;
    CPercentField &operator=(double x)
    {
        CFloatField::operator=(x);
        return *this;
    }

    int ValidateAndCorrect() override;
};

// An amount always held in whole units.
class FORMBASE_EXPORT CIntFloatField : public CFloatField
{
public:
    CIntFloatField(double value, int fieldNumber);
    CIntFloatField(double value, int fieldNumber, bool keepNegative, unsigned int firstVersion,
                   ENUMTYPE_FIELD_ATTR attr);
    CIntFloatField(bool nonNegative, double value, int fieldNumber, bool keepNegative, ENUMTYPE_FIELD_ATTR attr,
                   int extra, unsigned int firstVersion);

    using CFloatField::operator=;
    CIntFloatField &operator=(double x)
    {
        CFloatField::operator=(x);
        return *this;
    }
};

// A factor, ratio or rate with a fixed number of decimals, which assignment
// keeps whatever the whole-unit switch says.
class FORMBASE_EXPORT CDecimalFloatField : public CFloatField
{
public:
    CDecimalFloatField(int decimals, double value, int fieldNumber);
    CDecimalFloatField(int decimals, double value, int fieldNumber, bool keepNegative, unsigned int firstVersion,
                       ENUMTYPE_FIELD_ATTR attr);
    CDecimalFloatField(int decimals, bool nonNegative, double value, int fieldNumber, bool keepNegative,
                       ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion);

    using CFloatField::operator=;
    CDecimalFloatField &operator=(double x)
    {
        CFloatField::operator=(x);
        return *this;
    }
};

class FORMBASE_EXPORT CFloatFieldInversePrint : public CFloatField
{
public:
    CFloatFieldInversePrint(bool nonNegative, double value, int fieldNumber);
    CFloatFieldInversePrint(bool nonNegative, double value, int fieldNumber, bool keepNegative,
                            ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion);

    using CFloatField::operator=;
    CFloatFieldInversePrint &operator=(double x)
    {
        CFloatField::operator=(x);
        return *this;
    }
};

class FORMBASE_EXPORT CFloatFieldNotused : public CFloatField
{
public:
    CFloatFieldNotused(unsigned int firstVersion, unsigned int lastVersion);

    using CFloatField::operator=;
    CFloatFieldNotused &operator=(double x)
    {
        CFloatField::operator=(x);
        return *this;
    }
};

// Operations over a form's field list, by type code (integer, boolean, text,
// amount, date); other types and null entries are skipped. The pair
// operations walk both lists to the shorter one and skip pairs of
// different classes.
FORMBASE_EXPORT void ResetFieldValues(const std::vector<CField *> &fields);
FORMBASE_EXPORT void SerializeFields(const std::vector<CField *> &fields, unsigned int version, MyDataStream &ar);
FORMBASE_EXPORT bool FieldValuesDiffer(const std::vector<CField *> &a, const std::vector<CField *> &b);
FORMBASE_EXPORT void CopyFieldValues(const std::vector<CField *> &from, const std::vector<CField *> &to);

// The default year roll-over by each field's attribute: integers of rule 2
// incremented, texts of rule 5 cleared, amounts cleared unless of rule 1,
// dates of rule 3 moved a year and of rule 4 cleared. With keepValues only
// the text rule applies. Attributes match as whole values.
FORMBASE_EXPORT void RollFieldValuesToNewYear(const std::vector<CField *> &fields, bool keepValues);

#endif
