/*
 * Gives each kind of form value its text, XML and archive forms, then runs whole-form operations
 * over lists of fields. A value enters by assignment, readFromString or Serialize, is tidied by
 * ValidateAndCorrect, and leaves through toString, on which the XML writers and the debug output
 * are built. Archiving is a plain sequence of values, gated by the version range of the field, so
 * saving and loading have to walk the same fields in the same order. Two static settings, the
 * whole-unit switch and the long-text option, act on all fields of their class at once and have to
 * be set before values are assigned or archived. The list functions at the end pair fields by
 * position and class, not by name.
 */
#include "core/fields.h"
#include "core/datefields.h"
#include "core/memoryblock.h"
#include "core/mydatastream.h"
#include "core/rounding.h"
#include "core/utf8text.h"
#include "util/texthelpers.h"
#include "util/xmlwriters.h"

#include <QDebug>

#include <climits>
#include <cmath>

// Read at the moment of assignment. Changing it later does not round again the amounts already
// held.
bool CFloatField::p_for_quorvin = false;
// These three are set together by setLargeSizeSerializeOption. The size is also read on its own by
// canFieldSavedInXML, whether or not the flag is on.
bool CStringField::p_for_large_size_serialize = false;
unsigned int CStringField::p_for_large_size_serialize_version = 0;
unsigned int CStringField::p_for_large_size_serialize_size = 0;

namespace {

// Archives before this version carry amounts read at single precision.
const unsigned int kFirstDoubleAmountVersion = 65714;

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// Halves away from zero at any number of decimals, with the same tolerance
// as RoundFloatAtDecision where that has a code for it.
double roundToDecimals(double x, int decimals)
{
    // A count below 0 rounds as 0 and one above 9 as 9, which also bounds the power of ten used
    // below.
    decimals = qBound(0, decimals, 9);
    if (decimals == 0 || decimals == 2 || decimals == 4 || decimals == 5 || decimals == 6)
        return RoundFloatAtDecision(x, decimals);
    const double scale = std::pow(10.0, decimals);
    // Only the part below a million is scaled, which keeps the scaled number small enough for a
    // double to hold its decimals. For 1234567.8915 at 3 decimals, millions is 1000000 and r is
    // 234567.8915; q becomes 234567892 and the result is 1234567.892.
    const double millions = std::trunc(x / 1000000.0) * 1000000.0;
    const double r = x - millions;
    const double q = r > 0 ? std::trunc((r + 0.5001 / scale) * scale) : std::trunc((r - 0.5 / scale) * scale);
    return millions + q / scale;
}

// One routine serves both directions, so the value has the same fixed 32-bit type when written and
// when read.
void archiveInt32(MyDataStream &ar, qint32 &value)
{
    if (ar.IsStoring())
        ar.m_stream << value;
    else
        ar.m_stream >> value;
}

QString fromStd(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

} // namespace

// ---- CField

CField::CField(int fieldNumber, bool keepNegative, unsigned int firstVersion, unsigned int lastVersion,
               ENUMTYPE_FIELD_ATTR attr, int extra)
    : m_bKeepNegative(keepNegative)
    , m_fieldNumber(fieldNumber)
    , m_firstVersion(firstVersion)
    , m_lastVersion(lastVersion)
    , m_attr(attr)
    , m_extra(extra)
{
}

CField::~CField() = default;

// A class that does not override this adds nothing to the archive and takes nothing from it.
void CField::Serialize(unsigned int, MyDataStream &)
{
}

int CField::ValidateAndCorrect()
{
    return 0;
}

// The mark may stand anywhere in the name, and case counts: "notused_12" is kept out of the XML,
// while "NotUsed" and an empty name are not.
bool CField::canFieldSavedInXML() const
{
    return m_name.find("notused") == std::string::npos;
}

// Leaves out as it is, so a class without its own toString is written to XML with an empty value.
int CField::toString(CString &)
{
    return 0;
}

// The name and the result of toString go in unconverted. A toString override therefore has to
// deliver text that is ready for XML, as CStringField does, and names have to be free of XML
// special characters.
int CField::writeElement(CString &out, bool withSecondName)
{
    if (!canFieldSavedInXML())
        return -1;
    CString value;
    toString(value);
    // This piece leaves the quote of the n attribute open. The next literal closes it, either on
    // the way to the p attribute or at the end of the tag, so the pieces only work in this order.
    QString element = QStringLiteral("<f n=\"") + fromStd(m_name);
    if (withSecondName)
        element += QStringLiteral("\" p=\"") + fromStd(m_secondName);
    element += QStringLiteral("\">") + value.m_str + QStringLiteral("</f>");
    out.m_str = element;
    return 0;
}

int CField::writeToString(CString &out)
{
    return writeElement(out, false);
}

// The second name is never written in this form, not even for an integer field that has one.
int CField::writeToXmlForPdf(CString &out)
{
    if (!canFieldSavedInXML())
        return -1;
    CString value;
    toString(value);
    out.m_str = QStringLiteral("<f><c>") + fromStd(m_name) + QStringLiteral("</c><v>") + value.m_str
        + QStringLiteral("</v></f>");
    return 0;
}

// The field is taken by non-const reference because toString is not const, and for a text field it
// trims the stored value. Logging a text field can thus change it.
QDebug operator<<(QDebug dbg, CField &field)
{
    CString value;
    field.toString(value);
    // Puts the caller's spacing and quoting settings back when the function ends.
    QDebugStateSaver saver(dbg);
    dbg.nospace().noquote() << "FF(id: " << field.m_fieldNumber << ", value: " << value.m_str << ")";
    return dbg;
}

// ---- CIntField

CIntField::CIntField(int value, ENUMTYPE_FIELD_ATTR attr)
    : CIntField(0, value, attr, 0, FIELD_FIRST_VERSION)
{
}

CIntField::CIntField(int fieldNumber, int value, ENUMTYPE_FIELD_ATTR attr)
    : CIntField(fieldNumber, value, attr, 0, FIELD_FIRST_VERSION)
{
}

CIntField::CIntField(int fieldNumber, int value, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion)
    : CField(fieldNumber, false, firstVersion, FIELD_LAST_VERSION, attr, extra)
    , m_value(value)
{
}

// Outside the version range the stream is not touched and the value stays as it was, so a field
// that is newer than the archive keeps its initial value on loading.
void CIntField::Serialize(unsigned int version, MyDataStream &ar)
{
    if (isArchivedIn(version))
        archiveInt32(ar, m_value);
}

int CIntField::writeToString(CString &out)
{
    return writeElement(out, !m_secondName.empty());
}

// Text that is no whole number, or one too large for an int, sets 0 instead of keeping the old
// value: " 42 " gives 42 and "12.5" gives 0. The result is 0 in both cases, so a caller cannot
// tell a failure from a real zero.
int CIntField::readFromString(const CString &text)
{
    bool ok = false;
    const int v = text.m_str.trimmed().toInt(&ok, 10);
    m_value = ok ? v : 0;
    return 0;
}

int CIntField::toString(CString &out)
{
    out.m_str = QString::number(m_value);
    return 0;
}

// Holds the place of one integer in archives of the given version range. Outside that range it
// takes no room, so the values after it stay aligned.
CIntFieldNotused::CIntFieldNotused(unsigned int firstVersion, unsigned int lastVersion)
    : CIntField(0, -1, FIELD_ATTR_NONE, 0, firstVersion)
{
    // The base constructor sets the open-ended default, so the upper bound has to be narrowed
    // afterwards.
    m_lastVersion = lastVersion;
}

// ---- CBoolField

CBoolField::CBoolField(int value)
    : CBoolField(0, value, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
}

CBoolField::CBoolField(int fieldNumber, int value)
    : CBoolField(fieldNumber, value, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
}

CBoolField::CBoolField(int fieldNumber, int value, ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion)
    : CField(fieldNumber, false, firstVersion, FIELD_LAST_VERSION, attr, extra)
    , m_value(value)
{
}

void CBoolField::Serialize(unsigned int version, MyDataStream &ar)
{
    if (isArchivedIn(version))
        archiveInt32(ar, m_value);
}

int CBoolField::readFromString(const CString &text)
{
    const QString t = text.m_str.trimmed();
    const bool isFalse = t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
        || t == QLatin1String("0") || t.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0;
    // Empty text lands on the true side, so a caller with a missing value should not pass it on as
    // an empty string.
    m_value = isFalse ? 0 : 1;
    return 0;
}

// Any non-zero value prints as 1, while Serialize and operator!= work on the raw integer. Values 1
// and 2 look alike in XML but count as different.
int CBoolField::toString(CString &out)
{
    out.m_str = m_value ? QStringLiteral("1") : QStringLiteral("0");
    return 0;
}

CBoolFieldNotused::CBoolFieldNotused(unsigned int firstVersion, unsigned int lastVersion)
    : CBoolField(0, 0, FIELD_ATTR_NONE, 0, firstVersion)
{
    m_lastVersion = lastVersion;
}

// ---- CStringField

CStringField::CStringField(const char *latin1Text, int maxLength)
    : CStringField(0, latin1Text, maxLength, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
}

CStringField::CStringField(int fieldNumber, const char *latin1Text, int maxLength, unsigned int firstVersion)
    : CStringField(fieldNumber, latin1Text, maxLength, FIELD_ATTR_NONE, 0, firstVersion)
{
}

// The starting text is stored whole, even when it is longer than maxLength. The limit is applied
// later, in readFromString, toString and the fixed archive form.
CStringField::CStringField(int fieldNumber, const char *latin1Text, int maxLength, ENUMTYPE_FIELD_ATTR attr,
                           int extra, unsigned int firstVersion)
    : CField(fieldNumber, false, firstVersion, FIELD_LAST_VERSION, attr, extra)
    , m_value(latin1Text)
    , m_maxLength(maxLength)
{
}

bool CStringField::operator!=(const CStringField &other) const
{
    return m_value.m_str.simplified() != other.m_value.m_str.simplified();
}

// Nothing in the archive is consulted about which form it holds, so loading needs the same option
// values and the same m_maxLength as saving did. A negative m_maxLength turns into a huge unsigned
// number and counts as large.
bool CStringField::usesLongForm(unsigned int version) const
{
    return p_for_large_size_serialize && version >= p_for_large_size_serialize_version
        && unsigned(m_maxLength) >= p_for_large_size_serialize_size;
}

void CStringField::Serialize(unsigned int version, MyDataStream &ar)
{
    if (!isArchivedIn(version))
        return;
    if (usesLongForm(version)) {
        // In this form m_maxLength has only helped to choose the branch; it is not passed on as a
        // limit for the text.
        CMemoryBlock block;
        if (ar.IsStoring()) {
            const QByteArray bytes = utf8Prefix(m_value.m_str);
            block.Append(bytes.constData(), bytes.size());
            block.WriteToReturnArchive(ar);
        } else {
            block.ReadFromReturnArchive(ar);
            block.GetContent(m_value);
        }
        return;
    }
    // Such a field has no room in the fixed form. Leaving in both directions keeps the saved and
    // loaded sequences in step.
    if (m_maxLength <= 0)
        return;
    if (ar.IsStoring()) {
        // Cut at a whole character so an accented name reloads intact.
        QByteArray bytes = utf8Prefix(m_value.m_str, m_maxLength);
        // The field takes up exactly m_maxLength bytes whatever the text. "Zoë" is 4 bytes, so
        // with a limit of 10 it gets 6 zeros; with a limit of 3 the last letter does not fit
        // whole, and "Zo" plus one zero is written.
        bytes.append(QByteArray(m_maxLength - bytes.size(), '\0'));
        ar.Write(bytes.constData(), m_maxLength);
    } else {
        QByteArray bytes(m_maxLength, '\0');
        const int got = ar.Read(bytes.data(), m_maxLength);
        // A short read keeps the bytes that arrived, and a negative result counts as none and
        // gives an empty text.
        bytes.truncate(qMax(0, got));
        const int zero = bytes.indexOf('\0');
        // Text that fills the field completely has no zero after it, so not finding one is normal
        // and all bytes are kept.
        if (zero >= 0)
            bytes.truncate(zero);
        m_value.m_str = QString::fromUtf8(bytes);
    }
}

// The flag is tested as a bit, so it can be combined with a roll-over rule here.
// RollFieldValuesToNewYear compares the whole number instead: an attribute of 0x10005 leaves the
// text as it is here and is not rule 5 there.
int CStringField::ValidateAndCorrect()
{
    if (!(m_attr & FIELD_ATTR_TEXT_AS_IS)) {
        RemoveBlanks();
        removeContinuousSpace(m_value);
    }
    return 0;
}

bool CStringField::canFieldSavedInXML() const
{
    // Long texts are archived by their forms with Serialize.
    if (unsigned(m_maxLength) >= p_for_large_size_serialize_size)
        return false;
    return CField::canFieldSavedInXML();
}

// The limit counts QString characters here but UTF-8 bytes in the fixed archive form. Ten accented
// letters of two bytes each pass a limit of 10 here, and five of them fit in the archive.
int CStringField::readFromString(const CString &text)
{
    m_value.m_str = text.m_str.trimmed().left(qMax(0, m_maxLength));
    return 0;
}

int CStringField::toString(CString &out)
{
    RemoveBlanks();
    // The cut comes before the conversion, so the limit applies to the text itself and cannot
    // split a sequence that the conversion puts in.
    out = convertToXMLString(CString(m_value.m_str.left(qMax(0, m_maxLength))));
    return 0;
}

bool CStringField::IsEmptyIfRemoveBlank() const
{
    return m_value.m_str.trimmed().isEmpty();
}

// An empty text also gives true, since no character speaks against it. Blanks are not skipped, so
// " 0" gives false.
bool CStringField::IsAllZero() const
{
    for (const QChar c : m_value.m_str)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

void CStringField::RemoveBlanks()
{
    m_value.m_str = m_value.m_str.trimmed();
}

CString CStringField::GetTrimedString() const
{
    return CString(m_value.m_str.trimmed());
}

CStringField::operator std::string() const
{
    return GetTrimedString().m_str.toUtf8().toStdString();
}

void CStringField::removeContinuousSpaces()
{
    removeContinuousSpace(m_value);
}

void CStringField::removeCOInAddr()
{
    static const char *const marks[] = {"A/S", "A/S:", "C/O", "C/O:", "c/o", "C/o", "c/O"};
    for (const char *mark : marks)
        m_value.m_str.remove(QLatin1String(mark), Qt::CaseSensitive);
}

// Acts on all text fields at once, and nothing here switches it off again. Call it before the
// first archive or XML output, because the size decides both the long form and which texts are
// left out of the XML.
void CStringField::setLargeSizeSerializeOption(unsigned int version, unsigned int size)
{
    p_for_large_size_serialize = true;
    p_for_large_size_serialize_version = version;
    p_for_large_size_serialize_size = size;
}

// Reserves maxLength bytes in archives of the version range, or a block where the long form
// applies.
CStringFieldNotused::CStringFieldNotused(int maxLength, unsigned int firstVersion, unsigned int lastVersion)
    : CStringField(0, "", maxLength, firstVersion)
{
    m_lastVersion = lastVersion;
}

// ---- CFloatField

CFloatField::CFloatField(double value, int fieldNumber)
    : CFloatField(true, value, fieldNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
}

CFloatField::CFloatField(double value, int fieldNumber, bool keepNegative, unsigned int firstVersion,
                         ENUMTYPE_FIELD_ATTR attr)
    : CFloatField(true, value, fieldNumber, keepNegative, attr, 0, firstVersion)
{
}

// The starting value is stored unrounded; only operator=(double) rounds. The variants call this
// first and then replace the two decimals and the rounding mode in their own bodies.
CFloatField::CFloatField(bool nonNegative, double value, int fieldNumber, bool keepNegative,
                         ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion)
    : CField(fieldNumber, keepNegative, firstVersion, FIELD_LAST_VERSION, attr, extra)
    , m_bNonNegative(nonNegative)
    , m_bInversePrint(false)
    , m_value(value)
    , m_decimalsToSave(2)
{
}

CFloatField::CFloatField(unsigned int firstVersion, unsigned int lastVersion)
    : CFloatField(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, firstVersion)
{
    m_lastVersion = lastVersion;
}

// m_assignRounding decides what is stored and m_decimalsToSave what is printed; only
// ROUND_OWN_DECIMALS ties the two together. With the whole-unit switch off, a plain amount set to
// print 4 decimals stores 1.23456 as 1.23 and prints "1.2300".
CFloatField &CFloatField::operator=(double x)
{
    double rounded = 0.0;
    if (std::isfinite(x)) {
        switch (m_assignRounding) {
        case ROUND_BY_SWITCH:
            rounded = RoundFloatAtDecision(x, p_for_quorvin ? 0 : 2);
            break;
        case ROUND_WHOLE_UNITS:
            rounded = RoundFloatAtDecision(x, 0);
            break;
        case ROUND_FOUR_DECIMALS:
            rounded = RoundFloatAtDecision(x, 4);
            break;
        case ROUND_OWN_DECIMALS:
            // Reads the count at each assignment, so setNDecimalsToSave changes later rounding
            // too. Rounding stops at 9 decimals, while toString prints as many as are set.
            rounded = roundToDecimals(x, m_decimalsToSave);
            break;
        }
    }
    // Adding 0.0 turns a rounded -0.0 into 0.0, so it never prints as "-0".
    m_value = rounded + 0.0;
    return *this;
}

bool CFloatField::operator!=(const CFloatField &other) const
{
    if (std::isnan(m_value) && std::isnan(other.m_value))
        return false;
    // Written as a negated comparison so that a NaN on one side only counts as a difference: any
    // comparison with NaN is false.
    return !(std::fabs(m_value - other.m_value) < 0.009);
}

int CFloatField::getIntVal(bool round) const
{
    double v = finiteOrZero(m_value);
    // Moves the value half a unit away from zero before the cut: 2.5 becomes 3.0 and gives 3, -2.4
    // becomes -2.9 and gives -2.
    if (round)
        v = v >= 0 ? v + 0.5 : v - 0.5;
    v = std::trunc(v);
    // Converting a double outside the range of int is undefined in C++, so the limits are applied
    // before the cast. An infinite value never gets this far, as it has already become 0.
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

void CFloatField::Serialize(unsigned int version, MyDataStream &ar)
{
    if (!isArchivedIn(version))
        return;
    if (ar.IsStoring()) {
        ar.m_stream << m_value;
    } else if (version < kFirstDoubleAmountVersion) {
        float single = 0.0f;
        ar.m_stream >> single;
        // Read through a local variable first, so a NaN or infinity in the archive becomes 0 and
        // does not reach m_value.
        m_value = finiteOrZero(single);
    } else {
        double value = 0.0;
        ar.m_stream >> value;
        m_value = finiteOrZero(value);
    }
}

// A negative amount is cleared only when the field is marked non-negative and is not also marked
// to keep negatives; the second flag wins over the first.
int CFloatField::ValidateAndCorrect()
{
    m_value = finiteOrZero(m_value);
    if (m_bNonNegative && !m_bKeepNegative && m_value < 0)
        m_value = 0.0;
    return 0;
}

// Commas are taken as thousands separators wherever they stand: "1,234.50" gives 1234.5 and "12,5"
// gives 125. The number is stored without rounding, and text that is no number gives 0.
int CFloatField::readFromString(const CString &text)
{
    QString t = text.m_str;
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    m_value = ok ? finiteOrZero(v) : 0.0;
    return 0;
}

int CFloatField::toString(CString &out)
{
    QString text = QString::number(finiteOrZero(m_value), 'f', qMax(0, m_decimalsToSave));
    // A tiny negative prints as "-0.00"; drop the sign of such a zero.
    if (text.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (int i = 1; i < text.length() && allZero; ++i)
            allZero = text.at(i) == QLatin1Char('0') || text.at(i) == QLatin1Char('.');
        if (allZero)
            text.remove(0, 1);
    }
    out.m_str = text;
    return 0;
}

// ---- amount variants

CPercentField::CPercentField(double value, int fieldNumber, bool keepNegative, unsigned int firstVersion)
    : CFloatField(false, value, fieldNumber, keepNegative, FIELD_ATTR_CARRY_FORWARD, 0, firstVersion)
{
    m_decimalsToSave = 4;
    m_assignRounding = ROUND_FOUR_DECIMALS;
}

CPercentField::CPercentField(bool nonNegative, double value, int fieldNumber, bool keepNegative,
                             ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion)
    : CFloatField(nonNegative, value, fieldNumber, keepNegative, attr, extra, firstVersion)
{
    m_decimalsToSave = 4;
    m_assignRounding = ROUND_FOUR_DECIMALS;
}

// Replaces the base rule, so neither negative flag has a say: -3 becomes 0 and 150 becomes 100.
// The finite check comes first because NaN would pass both comparisons; an infinite rate ends as
// 0, not 100.
int CPercentField::ValidateAndCorrect()
{
    m_value = finiteOrZero(m_value);
    if (m_value < 0)
        m_value = 0.0;
    else if (m_value > 100)
        m_value = 100.0;
    return 0;
}

CIntFloatField::CIntFloatField(double value, int fieldNumber)
    : CFloatField(value, fieldNumber)
{
    m_decimalsToSave = 0;
    m_assignRounding = ROUND_WHOLE_UNITS;
}

CIntFloatField::CIntFloatField(double value, int fieldNumber, bool keepNegative, unsigned int firstVersion,
                               ENUMTYPE_FIELD_ATTR attr)
    : CFloatField(value, fieldNumber, keepNegative, firstVersion, attr)
{
    m_decimalsToSave = 0;
    m_assignRounding = ROUND_WHOLE_UNITS;
}

CIntFloatField::CIntFloatField(bool nonNegative, double value, int fieldNumber, bool keepNegative,
                               ENUMTYPE_FIELD_ATTR attr, int extra, unsigned int firstVersion)
    : CFloatField(nonNegative, value, fieldNumber, keepNegative, attr, extra, firstVersion)
{
    m_decimalsToSave = 0;
    m_assignRounding = ROUND_WHOLE_UNITS;
}

CDecimalFloatField::CDecimalFloatField(int decimals, double value, int fieldNumber)
    : CFloatField(value, fieldNumber)
{
    m_decimalsToSave = decimals;
    m_assignRounding = ROUND_OWN_DECIMALS;
}

CDecimalFloatField::CDecimalFloatField(int decimals, double value, int fieldNumber, bool keepNegative,
                                       unsigned int firstVersion, ENUMTYPE_FIELD_ATTR attr)
    : CFloatField(value, fieldNumber, keepNegative, firstVersion, attr)
{
    m_decimalsToSave = decimals;
    m_assignRounding = ROUND_OWN_DECIMALS;
}

CDecimalFloatField::CDecimalFloatField(int decimals, bool nonNegative, double value, int fieldNumber,
                                       bool keepNegative, ENUMTYPE_FIELD_ATTR attr, int extra,
                                       unsigned int firstVersion)
    : CFloatField(nonNegative, value, fieldNumber, keepNegative, attr, extra, firstVersion)
{
    m_decimalsToSave = decimals;
    m_assignRounding = ROUND_OWN_DECIMALS;
}

CFloatFieldInversePrint::CFloatFieldInversePrint(bool nonNegative, double value, int fieldNumber)
    : CFloatField(nonNegative, value, fieldNumber, false, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    // The flag has no effect on toString, the XML or the archive, which keep the stored sign.
    m_bInversePrint = true;
}

CFloatFieldInversePrint::CFloatFieldInversePrint(bool nonNegative, double value, int fieldNumber,
                                                 bool keepNegative, ENUMTYPE_FIELD_ATTR attr, int extra,
                                                 unsigned int firstVersion)
    : CFloatField(nonNegative, value, fieldNumber, keepNegative, attr, extra, firstVersion)
{
    m_bInversePrint = true;
}

CFloatFieldNotused::CFloatFieldNotused(unsigned int firstVersion, unsigned int lastVersion)
    : CFloatField(firstVersion, lastVersion)
{
}

// ---- field lists

namespace {

// Relies on the type codes from integer to date being consecutive. A date-time field has the next
// code and is therefore skipped, as is a null entry.
bool listedType(const CField *f)
{
    return f && f->getFieldType() >= FIELD_TYPE_INT && f->getFieldType() <= FIELD_TYPE_DATE;
}

// Calls op(a, b) with both fields cast to the class of their shared type
// code; false when they are not of one class.
template <typename Op>
bool withSameClass(CField *a, CField *b, Op op)
{
    if (!listedType(a) || !listedType(b) || a->getFieldType() != b->getFieldType())
        return false;
    switch (a->getFieldType()) {
    case FIELD_TYPE_INT: {
        auto *x = dynamic_cast<CIntField *>(a);
        auto *y = dynamic_cast<CIntField *>(b);
        // The casts check the class behind the type code, so a field that reports a code without
        // being of that class gives false and op is not called.
        return x && y && op(*x, *y);
    }
    case FIELD_TYPE_BOOL: {
        auto *x = dynamic_cast<CBoolField *>(a);
        auto *y = dynamic_cast<CBoolField *>(b);
        return x && y && op(*x, *y);
    }
    case FIELD_TYPE_STRING: {
        auto *x = dynamic_cast<CStringField *>(a);
        auto *y = dynamic_cast<CStringField *>(b);
        return x && y && op(*x, *y);
    }
    case FIELD_TYPE_FLOAT: {
        auto *x = dynamic_cast<CFloatField *>(a);
        auto *y = dynamic_cast<CFloatField *>(b);
        return x && y && op(*x, *y);
    }
    case FIELD_TYPE_DATE: {
        auto *x = dynamic_cast<CDateField *>(a);
        auto *y = dynamic_cast<CDateField *>(b);
        return x && y && op(*x, *y);
    }
    }
    return false;
}

} // namespace

// Integers and dates pass the type check but match no branch, so they keep their values. The casts
// also match derived classes, so rates and whole-unit amounts are cleared as well.
void ResetFieldValues(const std::vector<CField *> &fields)
{
    for (CField *f : fields) {
        if (!listedType(f))
            continue;
        if (auto *amount = dynamic_cast<CFloatField *>(f))
            amount->m_value = 0.0;
        else if (auto *text = dynamic_cast<CStringField *>(f))
            text->m_value.Empty();
        else if (auto *flag = dynamic_cast<CBoolField *>(f))
            flag->m_value = 0;
    }
}

// No name or number is written with a value. Adding, removing or moving a list entry shifts all
// that follow, unless version ranges keep the old layout.
void SerializeFields(const std::vector<CField *> &fields, unsigned int version, MyDataStream &ar)
{
    for (CField *f : fields)
        if (listedType(f))
            f->Serialize(version, ar);
}

// Stops at the first difference. Surplus entries of the longer list and pairs of different classes
// do not count as one, so lists of 3 and 5 fields with equal first three compare as the same.
bool FieldValuesDiffer(const std::vector<CField *> &a, const std::vector<CField *> &b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (withSameClass(a[i], b[i], [](auto &x, auto &y) { return x != y; }))
            return true;
    }
    return false;
}

void CopyFieldValues(const std::vector<CField *> &from, const std::vector<CField *> &to)
{
    const size_t n = std::min(from.size(), to.size());
    for (size_t i = 0; i < n; ++i) {
        withSameClass(from[i], to[i], [](auto &x, auto &y) {
            // For amounts both sides are CFloatField references, so this is the copying
            // assignment: the value goes over unrounded, even from a rate with four decimals to a
            // plain amount.
            y = x;
            return true;
        });
    }
}

void RollFieldValuesToNewYear(const std::vector<CField *> &fields, bool keepValues)
{
    for (CField *f : fields) {
        if (!f)
            continue;
        // Whole attribute values only: a rule with a flag bit added is no rule.
        const ENUMTYPE_FIELD_ATTR attr = f->m_attr;
        // Boolean fields have no case and keep their values.
        switch (f->getFieldType()) {
        case FIELD_TYPE_INT:
            if (!keepValues && attr == FIELD_ATTR_INCREMENT)
                if (auto *v = dynamic_cast<CIntField *>(f))
                    ++v->m_value;
            break;
        case FIELD_TYPE_STRING:
            // Does not look at keepValues, so these texts are cleared in both modes.
            if (attr == FIELD_ATTR_CLEAR_TEXT)
                if (auto *v = dynamic_cast<CStringField *>(f))
                    v->m_value.Empty();
            break;
        case FIELD_TYPE_FLOAT:
            // Works the other way round from the other types: an amount without a rule is cleared.
            // Rates made with the shorter CPercentField constructor carry rule 1 and so stay.
            if (!keepValues && attr != FIELD_ATTR_CARRY_FORWARD)
                if (auto *v = dynamic_cast<CFloatField *>(f))
                    v->m_value = 0.0;
            break;
        case FIELD_TYPE_DATE:
            if (keepValues)
                break;
            if (auto *v = dynamic_cast<CDateField *>(f)) {
                if (attr == FIELD_ATTR_NEXT_YEAR)
                    v->set1YLater();
                else if (attr == FIELD_ATTR_CLEAR_DATE)
                    v->setNull();
            }
            break;
        default:
            break;
        }
    }
}
