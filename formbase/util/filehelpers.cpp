/*
 * Helpers for file names, folders, text files and combo boxes. The two number-list readers share
 * forEachLimitedLine, which opens the file and hands over its lines in pieces of limited length;
 * their lambdas cut one word from each piece and insert it into the set if isNumberWord accepts
 * it. The file loaders differ in decoding and in whether they replace or append to the output.
 */
#include "util/filehelpers.h"

#include "widgets/styledwidgets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

namespace {
// Longest word the number-list readers take; a longer one is no code.
const int kMaxNumberWord = 19;

bool isNumberWord(const QByteArray &word)
{
    return !word.isEmpty() && word.size() <= kMaxNumberWord
           && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Reads lines the way a fixed buffer of lineLimit characters does: a longer
// line comes back in pieces. Returns false at the end of the file.
bool readLimitedLine(QFile &file, int lineLimit, QByteArray &line)
{
    // readLine(n) keeps room for a terminator and returns n - 1 at most.
    line = file.readLine(lineLimit + 1);
    // A blank line still holds its '\n', so an empty result means that nothing more could be read.
    return !line.isEmpty();
}

template <typename Handle>
void forEachLimitedLine(const CString &path, int lineLimit, Handle handle)
{
    QFile file(path.qstr());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray line;
    while (readLimitedLine(file, lineLimit, line))
        handle(line);
}
}

bool makeValidFilename(CString &name)
{
    static const QRegularExpression invalid(QStringLiteral("[^0-9a-zA-Z_]"));
    name.m_str.remove(invalid);
    return true;
}

bool makeFolderExists(const CString &path)
{
    if (path.IsEmpty())
        return false;
    // The result of mkpath is not used; the check below decides, so a plain file of that name
    // gives false.
    QDir().mkpath(path.qstr());
    return QFileInfo(path.qstr()).isDir();
}

void loadFileToQString(const char *latin1Path, QString &out, int)
{
    QFile file(QString::fromLatin1(latin1Path ? latin1Path : ""));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    out = QString::fromUtf8(bytes);
}

int loadFileToString(const CString &path, std::string &out, int flags, int)
{
    QFile file(path.qstr());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return LOADFILE_ERR_OPEN;
    QTextStream in(&file);
    // Without this, a byte order mark could replace the codec chosen below.
    in.setAutoDetectUnicode(false);
    in.setCodec((flags & LOADFILE_UTF8) ? QTextCodec::codecForName("UTF-8") : QTextCodec::codecForLocale());
    QString line;
    while (in.readLineInto(&line)) {
        out += line.toStdString();
        out += '\n';
    }
    return 0;
}

void ReadNumberFromLineBeginIntoAList(const CString &path, std::set<std::string> &numbers)
{
    // The rest of a line over 255 characters arrives as a new piece, and its first word is tested
    // like the start of a line.
    forEachLimitedLine(path, 255, [&numbers](const QByteArray &line) {
        int start = 0;
        while (start < line.size() && isBlank(line.at(start)))
            ++start;
        int end = start;
        while (end < line.size() && !isBlank(line.at(end)) && line.at(end) != '\n')
            ++end;
        const QByteArray word = line.mid(start, end - start);
        if (isNumberWord(word))
            numbers.insert(word.toStdString());
    });
}

void ReadNumberFromLineEndIntoAList(const CString &path, std::set<std::string> &numbers)
{
    forEachLimitedLine(path, 99, [&numbers](const QByteArray &piece) {
        QByteArray line = piece;
        while (!line.isEmpty() && (line.endsWith('\n') || line.endsWith(' ')))
            line.chop(1);
        const int space = line.lastIndexOf(' ');
        // A number needs text and a space before it: "Offices 541110" gives "541110", but "541110"
        // alone or after one leading space gives nothing.
        if (space < 1)
            return;
        const QByteArray word = line.mid(space + 1);
        if (isNumberWord(word))
            numbers.insert(word.toStdString());
    });
}

int ComboBoxSelectByData(StyledComboBox *combo, int value, int fallback)
{
    if (!combo)
        return fallback;
    const int index = combo->FindItemData(value);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return index;
    }
    // With a negative fallback the current selection stays as it is.
    if (fallback >= 0)
        combo->setCurrentIndex(fallback);
    return fallback;
}
