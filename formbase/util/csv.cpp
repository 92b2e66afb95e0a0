/*
 * Turns comma-separated text into rows of fields in one pass and holds two small string helpers
 * and two thin QObject types. ParseCSV gathers characters in one field buffer; a comma moves it to
 * the current row through endField, and a line end or the end of the text moves the row to the
 * result through endRow. Both helpers leave their buffers empty for the next use.
 */
#include "util/csv.h"
#include "util/texthelpers.h"

#include <cstring>

namespace {

// A comma passes keepEmpty so that columns keep their places: "a,,b" gives three fields, while
// "a," gives one.
void endField(std::string &field, std::vector<std::string> &row, bool keepEmpty)
{
    trimSpaces(field);
    if (keepEmpty || !field.empty())
        row.push_back(field);
    field.clear();
}

void endRow(std::string &field, std::vector<std::string> &row, std::vector<std::vector<std::string>> &rows)
{
    endField(field, row, false);
    if (!row.empty())
        rows.push_back(std::move(row));
    // A moved-from vector has unspecified contents, so it must be cleared before the next row.
    row.clear();
}

} // namespace

void ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows)
{
    rows.clear();
    std::string field;
    std::vector<std::string> row;
    bool quoted = false;
    bool lineEnded = false;
    for (char c : text) {
        const bool lineEnd = c == '\r' || c == '\n';
        if (c == '$') {
            // dropped, quoted or not
        } else if (quoted) {
            if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            endField(field, row, true);
        } else if (lineEnd) {
            if (!lineEnded)
                endRow(field, row, rows);
            // The flag makes CRLF end one row; continue skips the reset below.
            lineEnded = true;
            continue;
        } else {
            field += c;
        }
        lineEnded = false;
    }
    endRow(field, row, rows);
}

void compactDateText(const char *text, std::string &out)
{
    // The last copy reads positions 8 and 9, so ten characters are needed.
    if (!text || std::strlen(text) <= 9)
        return;
    out.assign(text, 4);
    out.append(text + 5, 2);
    out.append(text + 8, 2);
}

void splitByDelimiters(const std::string &text, std::vector<std::string> &pieces, const std::string &delimiters)
{
    const size_t start = text.find_first_not_of(delimiters);
    if (start == std::string::npos)
        return;
    size_t from = start;
    for (;;) {
        const size_t at = text.find_first_of(delimiters, from);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(from));
            return;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

QThreadWorker::QThreadWorker(QObject *parent)
    : QObject(parent)
{
}

void QThreadWorker::process()
{
    emit finished();
}

QWorkThread::QWorkThread(QObject *parent)
    : QObject(parent)
{
}
