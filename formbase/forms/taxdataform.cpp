/*
 * Provides the behaviour forms share, driven by the list of fields a derived form registers.
 * Copying, comparing, importing by field number, resetting and validating all walk m_fields, so an
 * unregistered field takes no part in them. Serialize writes the fields and worksheets as one
 * enciphered XML block, and on loading turns that block into a map of names to values from which
 * both are filled. Many of the virtual methods are neutral defaults that a derived form replaces.
 */
#include "forms/taxdataform.h"
#include "core/datefields.h"
#include "core/dates.h"
#include "core/fields.h"
#include "core/memoryblock.h"
#include "core/mydatastream.h"
#include "forms/archivekey_p.h"
#include "forms/wsbasedata.h"
#include "util/xmlreaders.h"

#include <QRegularExpression>

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cmath>

#ifdef QUORVIN_DEVELOPER_BUILD
#include <QDir>
#include <QFile>
#endif

namespace {

// The form block holds <m> and its <f> children, worksheets maybe one level
// more. TinyXML recurses per level, so a damaged block of endless openers
// would run the stack out before the parser could report it.
const int kMaxBlockNesting = 64;

// Scans the raw text without recursion, counting open elements. An opener raises the depth, and a
// closing tag or the end of a self-closing one lowers it, so <m><f/></m> runs 1, 2, 1, 0. It only
// bounds the depth; mismatched tags are left for the parser to report.
bool nestingWithin(const char *xml, int maxDepth)
{
    int depth = 0;
    bool inTag = false;
    char quote = 0;
    for (const char *p = xml; *p; ++p) {
        const char c = *p;
        if (inTag) {
            // Inside quotes a '>' belongs to an attribute value and must not end the tag, or the
            // rest of the value would be scanned as content.
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                inTag = false;
                // Reading p[-1] stays within the text, because inTag is set only after an earlier
                // '<'.
                if (p[-1] == '/' && depth > 0)
                    --depth;
            }
        } else if (c == '<') {
            inTag = true;
            if (p[1] == '/') {
                if (depth > 0)
                    --depth;
            } else if (p[1] != '!' && p[1] != '?' && ++depth > maxDepth) {
                return false;
            }
        }
    }
    return true;
}

// A leading decimal integer, read as atoi reads it but clamped to int.
int leadingInteger(const QString &text)
{
    int i = 0;
    const int n = text.length();
    while (i < n && (text.at(i) == QLatin1Char(' ') || (text.at(i).unicode() >= 9 && text.at(i).unicode() <= 13)))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // Capping at one above INT_MAX keeps a long run of digits from overflowing qint64, yet
        // still lets -2147483648 come out exactly. 4294967296 ends as 2147483647.
        if (value > qint64(INT_MAX) + 1)
            value = qint64(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

// The number at the start of the text in the C notation whatever the locale;
// 0 when the text does not start with one or it is not finite.
double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0.0;
    const double v = m.captured(0).trimmed().toDouble();
    return std::isfinite(v) ? v : 0.0;
}

// A non-negative amount takes a clearly negative value with its sign turned.
double signForField(const CFloatField &field, double value)
{
    // For a non-negative field -5 becomes 5, while -0.005 is too close to zero to count as
    // negative and passes unchanged.
    return field.m_bNonNegative && value <= -0.009 ? -value : value;
}

// The developer trace of Serialize; no file and no code outside developer builds.
class SerializeTrace
{
public:
#ifdef QUORVIN_DEVELOPER_BUILD
    SerializeTrace(bool on, bool loading, int type)
    {
        if (!on)
            return;
        // The file name depends on direction and form only, and the file is opened for
        // overwriting, so each traced run replaces the previous one for the same form and
        // direction.
        const QString folder = QDir::tempPath() + QStringLiteral("/quorvin-trace");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/tra_") + QLatin1String(loading ? "r_" : "s_")
            + QString::fromLatin1(getFormInfo(type).dataName) + QStringLiteral(".txt");
        m_file = std::fopen(QFile::encodeName(path).constData(), "wt");
        if (m_file)
            std::fputs("\n\n------------- Form Begin ---------\n\n", m_file);
    }
    ~SerializeTrace()
    {
        if (!m_file)
            return;
        std::fputs("\n\n------------- Form End ---------\n\n", m_file);
        std::fclose(m_file);
    }
    void write(const std::string &name, const CString &element) { line("write: ", name, &element); }
    void read(const std::string &name, const CString &value) { line("read: ", name, &value); }
    void notFound(const std::string &name) { line("read not found: ", name, nullptr); }

private:
    void line(const char *what, const std::string &name, const CString *value)
    {
        if (!m_file)
            return;
        std::fprintf(m_file, "%s%s", what, name.c_str());
        if (value)
            std::fprintf(m_file, "=>%s", value->m_str.toUtf8().constData());
        std::fputc('\n', m_file);
    }
    FILE *m_file = nullptr;
#else
    // Empty twins with the same signatures let Serialize and readFieldsFromMap call the trace
    // without conditional code.
    SerializeTrace(bool, bool, int) {}
    void write(const std::string &, const CString &) {}
    void read(const std::string &, const CString &) {}
    void notFound(const std::string &) {}
#endif
};

void readFieldsFromMap(const std::vector<CField *> &fields,
                       const std::map<std::string, std::list<std::string>> &oldNames,
                       const std::map<std::string, CString> &values, SerializeTrace &trace)
{
    for (CField *f : fields) {
        if (!f)
            continue;
        // The current name takes precedence; old names are tried only when it is absent, and the
        // first one found ends the search. A field with no match at all keeps its value.
        const auto own = values.find(f->m_name);
        if (own != values.end()) {
            trace.read(f->m_name, own->second);
            f->readFromString(own->second);
            continue;
        }
        trace.notFound(f->m_name);
        const auto old = oldNames.find(f->m_name);
        if (old == oldNames.end())
            continue;
        for (const std::string &name : old->second) {
            const auto found = values.find(name);
            if (found != values.end()) {
                f->readFromString(found->second);
                break;
            }
        }
    }
}

void appendUtf8(CMemoryBlock &block, const CString &text)
{
    const QByteArray bytes = text.m_str.toUtf8();
    // The length is that of the UTF-8 bytes, which exceeds the character count as soon as the text
    // holds accented letters.
    block.Append(bytes.constData(), bytes.size());
}

// Pairs fields by position, so both lists must have been registered in the same order. Positions
// where either side is not a date-time are skipped, as is the tail of the longer list. op returns
// true to stop early.
template <typename Op>
void forEachDateTimePair(const std::vector<CField *> &a, const std::vector<CField *> &b, Op op)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto *x = dynamic_cast<CDateTimeField *>(a[i]);
        auto *y = dynamic_cast<CDateTimeField *>(b[i]);
        if (x && y && op(*x, *y))
            return;
    }
}

} // namespace

CString FormArchiveKey()
{
    return CString(quorvin_internal::kFormArchiveKey);
}

CTaxData_Form::CTaxData_Form(int kind, int type)
    : QObject(nullptr)
    , m_bTrace(false)
    , m_kind(kind)
    , m_type(qint16(type))
    , m_header(FORM_ARCHIVE_HEADER)
{
}

CTaxData_Form::~CTaxData_Form() = default;

// The list keeps the field's address, so the field must live as long as the list is used. The name
// is also the key in the archive block: after renaming a field, addFieldOldName is needed for
// existing records to fill it.
void CTaxData_Form::registerField(CField &field, const char *name)
{
    field.m_name = name ? name : "";
    m_fields.push_back(&field);
}

const char *CTaxData_Form::filingCode() const
{
    // A registry row may have no code; the empty string spares callers a null check.
    const char *code = getFormInfo(m_type).code;
    return code ? code : "";
}

int CTaxData_Form::getUIPages(QList<BaseTaxPage *> &, QWidget *)
{
    return 0;
}

CTaxData_Form &CTaxData_Form::operator=(const CTaxData_Form &other)
{
    if (&other == this)
        return *this;
    m_header = other.m_header;
    m_type = other.m_type;
    CopyFieldValues(other.m_fields, m_fields);
    // Date-time fields are assigned in a pass of their own; returning false makes it visit every
    // pair.
    forEachDateTimePair(m_fields, other.m_fields, [](CDateTimeField &mine, const CDateTimeField &theirs) {
        mine = theirs;
        return false;
    });
    return *this;
}

bool CTaxData_Form::operator!=(const CTaxData_Form &other)
{
    if (FieldValuesDiffer(m_fields, other.m_fields))
        return true;
    bool differ = false;
    forEachDateTimePair(m_fields, other.m_fields, [&differ](const CDateTimeField &a, const CDateTimeField &b) {
        // Returning the result stops the walk at the first difference, so a later equal pair
        // cannot overwrite it.
        differ = a.m_dateTime != b.m_dateTime;
        return differ;
    });
    return differ;
}

int CTaxData_Form::setFloatField(int fieldNumber, double value)
{
    // 0 is the answer for "not found", so it cannot serve as a field number; fields that carry 0
    // are out of reach here.
    if (fieldNumber == 0)
        return 0;
    for (CField *f : m_fields) {
        if (!f || f->m_fieldNumber != fieldNumber || f->getFieldType() != FIELD_TYPE_FLOAT)
            continue;
        auto *amount = dynamic_cast<CFloatField *>(f);
        if (!amount)
            continue;
        // Stored as given: an imported amount keeps its cents.
        amount->m_value = std::isfinite(value) ? signForField(*amount, value) : 0.0;
        return fieldNumber;
    }
    return 0;
}

int CTaxData_Form::getFloatField(int, double &)
{
    return 0;
}

bool CTaxData_Form::ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province)
{
    // The registry's import flag decides only for forms that are not mandatory for this purpose
    // and province.
    if (IsFormMandatory(purpose, province, ENUMTYPE_FORM(m_type)))
        return true;
    return getFormInfo(m_type).importFlag != 0;
}

void CTaxData_Form::ChangeToNewYearData(const STRUCT_IMPORT_LASTYEAR_PARAM &param)
{
    RollFieldValuesToNewYear(m_fields, param.keepCurrentValues);
}

// Converts the text according to the type of the first field with the number. When that field has
// a type not handled here, or its cast fails, the loop goes on to later fields with the same
// number.
int CTaxData_Form::setFieldDataByFldNumAndString(int fieldNumber, const CString &text)
{
    if (fieldNumber == 0 || m_fields.empty())
        return 0;
    for (CField *f : m_fields) {
        if (!f || f->m_fieldNumber != fieldNumber)
            continue;
        switch (f->getFieldType()) {
        case FIELD_TYPE_INT:
            if (auto *v = dynamic_cast<CIntField *>(f)) {
                // The file holds a 1-based code; the field a list index, -1 for none chosen.
                const int code = leadingInteger(text.m_str);
                // Code 3 is stored as index 2. A choice already made is kept, and a code of 0 or
                // text without a number leaves the field unset, but the number is still returned
                // as taken.
                if (v->m_value == -1 && code > 0)
                    v->m_value = code - 1;
                return fieldNumber;
            }
            break;
        case FIELD_TYPE_BOOL:
            if (auto *v = dynamic_cast<CBoolField *>(f)) {
                // Text that does not start with a number reads as 0 and so clears the flag, while
                // 2 is stored as 1.
                v->m_value = leadingInteger(text.m_str) != 0 ? 1 : 0;
                return fieldNumber;
            }
            break;
        case FIELD_TYPE_STRING:
            if (auto *v = dynamic_cast<CStringField *>(f)) {
                v->m_value = text;
                return fieldNumber;
            }
            break;
        case FIELD_TYPE_FLOAT:
            if (auto *v = dynamic_cast<CFloatField *>(f)) {
                v->m_value = signForField(*v, leadingNumber(text.m_str));
                return fieldNumber;
            }
            break;
        case FIELD_TYPE_DATE:
            if (auto *v = dynamic_cast<CDateField *>(f)) {
                ReadQDate2(text, DATEFMT_YYYYMMDD, v->m_date);
                return fieldNumber;
            }
            break;
        default:
            break; // a date-time with the number: look further
        }
    }
    return 0;
}

int CTaxData_Form::afterSetFieldDataByFldNumAndString(int)
{
    return 0;
}

// Storing and loading must stay in step: header number first, then, for versions that have it, the
// block made with the same key. Older versions end after the header, and reading further would eat
// into the next record. A stream that is neither storing nor loading is left alone.
void CTaxData_Form::Serialize(unsigned int version, const CString &key, MyDataStream &ar)
{
    const bool withBlock = version >= FORM_XML_BLOCK_FIRST_VERSION;
    if (ar.IsStoring()) {
        SerializeTrace trace(m_bTrace, false, m_type);
        ar.m_stream << m_header;
        if (!withBlock)
            return;
        CT1EncryptedMemoryBlock block(key);
        // The <m> element gives the block a single root, which loading hands to the map reader as
        // the document's first child.
        block.Append("<m>");
        for (CField *f : m_fields) {
            CString element;
            // A negative result means the field has nothing to store, so its name is missing from
            // the block.
            if (f && f->writeToString(element) >= 0) {
                trace.write(f->m_name, element);
                appendUtf8(block, element);
            }
        }
        for (CWSBaseData *ws : m_worksheets) {
            CString elements;
            if (ws) {
                ws->writeToString(elements);
                appendUtf8(block, elements);
            }
        }
        block.Append("</m>");
        block.WriteToReturnArchive(ar);
        return;
    }
    if (!ar.IsLoading())
        return;

    SerializeTrace trace(m_bTrace, true, m_type);
    // Read into a local first, so a failed read leaves m_header as it was.
    qint32 header = 0;
    ar.m_stream >> header;
    if (ar.HasReadError())
        return;
    m_header = header;
    if (!withBlock)
        return;

    CT1EncryptedMemoryBlock block(key);
    block.ReadFromReturnArchive(ar);
    // A record cut short: the stream says so and the form keeps its values.
    if (ar.HasReadError())
        return;

    std::map<std::string, CString> values;
    if (block.GetContentSize() > 0) {
        // The copy adds the terminating null that both the nesting scan and the parser rely on;
        // the block itself is known only by its size.
        const std::string xml(block.GetBuffer(), size_t(block.GetContentSize()));
        // The nesting check has to come before Parse, whose recursion it bounds. A block that is
        // too deep or malformed leaves the map empty, so the fields find no match and keep their
        // values.
        if (nestingWithin(xml.c_str(), kMaxBlockNesting)) {
            TiXmlDocument doc;
            doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
            if (!doc.Error())
                readXMLFieldsToStringMap(doc.FirstChildElement(), values);
        }
    }
    readFieldsFromMap(m_fields, m_oldNames, values, trace);
    for (CWSBaseData *ws : m_worksheets)
        if (ws)
            ws->readFromStringMap(values);
}

void CTaxData_Form::GetDisplayName(CString &name)
{
    // The type number refers to a different table for each kind, so the kind must pick the lookup.
    // Other kinds, slips among them, get an empty name here.
    if (m_kind == FORM_KIND_FORM)
        name = CString(getFormInfo(m_type).title);
    else if (m_kind == FORM_KIND_GIFI)
        name = CString(getGIFIInfo(m_type).title);
    else
        name.Empty();
}

int CTaxData_Form::resetForCalculation()
{
    // Only amounts are cleared, entered ones included; integers, flags, texts and dates stay. A
    // form with amounts that must survive a recalculation has to override this.
    for (CField *f : m_fields)
        if (f && f->getFieldType() == FIELD_TYPE_FLOAT)
            if (auto *v = dynamic_cast<CFloatField *>(f))
                v->m_value = 0.0;
    return 0;
}

int CTaxData_Form::Calculate02()
{
    return 0;
}

void CTaxData_Form::Warning(std::list<CString> &) {}

void CTaxData_Form::ValidateAndCorrect()
{
    for (CField *f : m_fields)
        if (f)
            f->ValidateAndCorrect();
}

// Reports no problem and adds no message; a form with rules of its own overrides it.
int CTaxData_Form::Validate(unsigned char, std::list<CString> &)
{
    return 0;
}

int CTaxData_Form::IsEligibleForPurpose(unsigned char, CString &)
{
    return 0;
}

bool CTaxData_Form::shouldSkipWriteNetfile()
{
    // The base files nothing, so a form that does not override WriteNetfile
    // leaves the map empty as well.
    NetfileFieldMap values;
    int scratch = 0;
    // The null file makes this a dry run, so an override of WriteNetfile must accept a null file
    // and still record its values in the map. scratch keeps the caller's line counter out of it.
    WriteNetfile(0, values, nullptr, scratch);
    return values.empty();
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileFieldMap &, FILE *, int &) {}

void CTaxData_Form::addFieldOldName(const char *name, const char *oldName)
{
    if (!name || !oldName)
        return;
    m_oldNames[name].push_back(oldName);
}

void CTaxData_Form::decomposeSimpleStringFieldUniqueFldNum(int unique, int &fieldNumber, int &row)
{
    // The low five digits are the field number and the rest is the row: 300145 gives field 145 and
    // row 3, and a plain 145 gives row 0.
    fieldNumber = unique % 100000;
    row = unique / 100000;
}
