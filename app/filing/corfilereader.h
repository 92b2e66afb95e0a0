#ifndef CORFILEREADER_H
#define CORFILEREADER_H

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// An internet-filing (".cor") file read back into memory: blocks of field
// lines, split only, with the bytes as they stand in the file (ISO-8859-1).

// One field line.
struct FieldInfoStruct
{
    FieldInfoStruct(const std::string &number, const std::string &value);
    FieldInfoStruct(const std::string &number, int row, const std::string &value);

    // The line number plus row x 100000 for a row above 0, so the rows of a
    // looped field get numbers of their own; clamped to the int range.
    int getFieldNumber() const;

    std::string number; // three bytes, four for a GIFI item code
    int row = 0;        // after the last GS of a looped line; 0 for a plain one
    std::string value;
};

// One block: a form, or a GIFI schedule. Owns its fields.
struct FormInfoStruct
{
    FormInfoStruct(int formCode, int occurrence);
    virtual ~FormInfoStruct();
    FormInfoStruct(const FormInfoStruct &) = delete;
    FormInfoStruct &operator=(const FormInfoStruct &) = delete;

    int formCode = 0;
    int occurrence = 0;
    // One field per line number; a later line of the same number replaces it.
    std::map<std::string, FieldInfoStruct *> plainFields;
    // Looped lines grouped by line number, each group in file order.
    std::map<std::string, std::vector<FieldInfoStruct *>> loopedFields;
};

// The whole file. Owns its blocks.
struct T2FileInfoStruct
{
    T2FileInfoStruct() = default;
    virtual ~T2FileInfoStruct();
    T2FileInfoStruct(const T2FileInfoStruct &) = delete;
    T2FileInfoStruct &operator=(const T2FileInfoStruct &) = delete;

    int formCode = 0;                     // of the last block header read
    int occurrence = 0;                   // of the last block header read
    FormInfoStruct *currentForm = nullptr; // where field lines go; null before the first header
    std::vector<FormInfoStruct *> forms;  // in file order
};

// Results of ReadCorFile.
enum {
    COR_READ_OK = 0,
    COR_READ_CANNOT_OPEN = -1,
    // The file opened but could not be read to its end; nothing is kept.
    COR_READ_FAILED = -2
};

// Reads the file at the path (UTF-8) into info, appending to its forms.
// A final line without a line break counts; lines have no length limit.
int ReadCorFile(const char *path, T2FileInfoStruct &info);

// The line splitter and parser behind ReadCorFile, for bytes that arrive in
// pieces: feed them in order, then finish. The result does not depend on
// where the pieces are cut.
class CorFileParser
{
public:
    explicit CorFileParser(T2FileInfoStruct &info) : m_info(info) {}

    void feed(const char *data, size_t size);
    // Parses what follows the last line break.
    void finish();

private:
    void parseLine(const std::string &line);

    T2FileInfoStruct &m_info;
    std::string m_line;
};

// The decimal number at the start of the text: leading blanks and a sign
// allowed, reading stops at the first other byte, no number gives 0;
// clamped to the int range.
int readCorNumber(const char *data, size_t size);

#endif
