/*
 * Splits a filing file into blocks and field lines without interpreting the values. ReadCorFile
 * passes the file in chunks to CorFileParser::feed, which joins lines cut at a chunk edge and
 * gives each to parseLine; finish must follow the last feed, or a last line without a line break
 * is lost. The parser keeps its place in the T2FileInfoStruct itself: a block header sets
 * currentForm, and the field lines after it go to that block. The struct owns the blocks, and each
 * block its fields.
 */
#include "filing/corfilereader.h"

#include <QFile>
#include <QString>

#include <climits>

namespace {

const char kGS = 0x1D;
const size_t kReadChunk = 64 * 1024;

// The GIFI schedules whose lines carry four-digit item codes; the notes
// checklist (141) has three-digit line numbers like the forms.
bool hasItemCodes(int formCode)
{
    return formCode == 100 || formCode == 101 || formCode == 125 || formCode == 140;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int clampToInt(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

} // namespace

int readCorNumber(const char *data, size_t size)
{
    size_t i = 0;
    while (i < size && isBlank(data[i]))
        ++i;
    bool negative = false;
    if (i < size && (data[i] == '+' || data[i] == '-'))
        negative = data[i++] == '-';
    long long v = 0;
    // Once v passes the guard, further digits are skipped over, so v cannot overflow; it is then
    // far outside the int range and clampToInt returns the limit.
    for (; i < size && data[i] >= '0' && data[i] <= '9'; ++i) {
        // Past the int range the value only needs to stay there.
        if (v <= LLONG_MAX / 100)
            v = v * 10 + (data[i] - '0');
    }
    return clampToInt(negative ? -v : v);
}

FieldInfoStruct::FieldInfoStruct(const std::string &number_, const std::string &value_)
    : number(number_), value(value_)
{
}

FieldInfoStruct::FieldInfoStruct(const std::string &number_, int row_, const std::string &value_)
    : number(number_), row(row_), value(value_)
{
}

int FieldInfoStruct::getFieldNumber() const
{
    // Number "200" in row 3 gives 300200. The sum is made in long long so that a huge row is
    // clamped instead of overflowing.
    long long n = readCorNumber(number.data(), number.size());
    if (row > 0)
        n += static_cast<long long>(row) * 100000;
    return clampToInt(n);
}

FormInfoStruct::FormInfoStruct(int formCode_, int occurrence_)
    : formCode(formCode_), occurrence(occurrence_)
{
}

FormInfoStruct::~FormInfoStruct()
{
    for (auto &entry : plainFields)
        delete entry.second;
    for (auto &group : loopedFields) {
        for (FieldInfoStruct *field : group.second)
            delete field;
    }
}

T2FileInfoStruct::~T2FileInfoStruct()
{
    for (FormInfoStruct *form : forms)
        delete form;
}

void CorFileParser::feed(const char *data, size_t size)
{
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        // m_line may already hold the start of this line from the piece before: "20" followed by
        // "0abc" and a line feed is parsed as "200abc".
        m_line.append(data + start, i - start);
        start = i + 1;
        // The empty run between CR and LF, and blank lines, are no lines.
        if (!m_line.empty())
            parseLine(m_line);
        m_line.clear();
    }
    m_line.append(data + start, size - start);
}

void CorFileParser::finish()
{
    if (!m_line.empty())
        parseLine(m_line);
    m_line.clear();
}

void CorFileParser::parseLine(const std::string &line)
{
    // A header is three bytes, a GS and one or two bytes of occurrence: "200", GS, "12" opens
    // block 200, occurrence 12. The length test also keeps line[3] within the line.
    const size_t n = line.size();
    // Also inside a block: a looped line with an empty value has this shape too.
    if ((n == 5 || n == 6) && line[3] == kGS) {
        m_info.formCode = readCorNumber(line.data(), 3);
        m_info.occurrence = readCorNumber(line.data() + 4, n - 4);
        auto *form = new FormInfoStruct(m_info.formCode, m_info.occurrence);
        m_info.forms.push_back(form);
        m_info.currentForm = form;
        return;
    }
    // Field lines before the first header have no block to go to and are dropped, as is the end
    // line.
    FormInfoStruct *form = m_info.currentForm;
    if (!form || line.compare(0, 3, "EOD") == 0)
        return;

    const size_t width = hasItemCodes(form->formCode) ? 4 : 3;
    size_t valueEnd = n;
    int row = 0;
    bool looped = false;
    // With "200abc", GS, "2" the scan stops at position 6: the value is "abc" and the row 2. A GS
    // at the very end means a looped line without a row, which stays 0. The scan goes no lower
    // than position 3, behind the line number.
    if (n > 3) {
        if (line[n - 1] == kGS) {
            looped = true;
            valueEnd = n - 1;
        } else {
            // Only the last GS splits off the row; earlier ones belong to the value.
            for (size_t p = n - 1; p-- > 3;) {
                if (line[p] == kGS) {
                    looped = true;
                    valueEnd = p;
                    row = readCorNumber(line.data() + p + 1, n - p - 1);
                    break;
                }
            }
        }
    }
    // A line with nothing after its number stores no field; this also keeps both substr calls
    // below within the line.
    if (valueEnd <= width)
        return;

    const std::string number = line.substr(0, width);
    const std::string value = line.substr(width, valueEnd - width);
    if (looped) {
        form->loopedFields[number].push_back(new FieldInfoStruct(number, row, value));
        return;
    }
    // A new map entry starts as null, which delete ignores; for a repeated number the earlier
    // field is freed before it is replaced.
    FieldInfoStruct *&slot = form->plainFields[number];
    delete slot;
    slot = new FieldInfoStruct(number, value);
}

int ReadCorFile(const char *path, T2FileInfoStruct &info)
{
    QFile file(QString::fromUtf8(path ? path : ""));
    if (!path || !*path || !file.open(QIODevice::ReadOnly))
        return COR_READ_CANNOT_OPEN;

    // info may already hold blocks from an earlier read, so its state is noted to be put back if
    // this one fails.
    const size_t keptForms = info.forms.size();
    const int keptCode = info.formCode;
    const int keptOccurrence = info.occurrence;
    FormInfoStruct *const keptCurrent = info.currentForm;

    CorFileParser parser(info);
    std::string buffer(kReadChunk, '\0');
    qint64 got = 0;
    // read gives 0 at the end and -1 on an error, and both end the loop; the test below tells them
    // apart.
    while ((got = file.read(&buffer[0], qint64(buffer.size()))) > 0)
        parser.feed(buffer.data(), size_t(got));
    if (got < 0 || file.error() != QFileDevice::NoError) {
        // A half-read file must not pass for a short one.
        for (size_t i = keptForms; i < info.forms.size(); ++i)
            delete info.forms[i];
        info.forms.resize(keptForms);
        info.formCode = keptCode;
        info.occurrence = keptOccurrence;
        // currentForm may point to a block just deleted, so it has to go back as well.
        info.currentForm = keptCurrent;
        return COR_READ_FAILED;
    }
    parser.finish();
    return COR_READ_OK;
}
