#ifndef FILEHELPERS_H
#define FILEHELPERS_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <QString>
#include <set>
#include <string>

class StyledComboBox;

// Flag of loadFileToString: decode the file as UTF-8 (else the local 8-bit
// encoding).
enum { LOADFILE_UTF8 = 0x40 };

// Error of loadFileToString: the file cannot be opened.
enum { LOADFILE_ERR_OPEN = 107 };

// Keeps ASCII letters, digits and '_' only; returns true.
FORMBASE_EXPORT bool makeValidFilename(CString &name);

// Creates the folder with any missing parents; true when it exists after.
FORMBASE_EXPORT bool makeFolderExists(const CString &path);

// The whole file as UTF-8 up to its first zero byte; out stays unchanged
// when the file cannot be opened.
FORMBASE_EXPORT void loadFileToQString(const char *latin1Path, QString &out, int unused = 0);

// Appends every line of the file to out as UTF-8, each ending in '\n'
// (CR of CRLF dropped). Returns 0, or LOADFILE_ERR_OPEN leaving out as is.
FORMBASE_EXPORT int loadFileToString(const CString &path, std::string &out, int flags, int unused = 0);

// Number lists of text files (the NAICS codes): the all-digit word at the
// start, or after the last blank, of each line. Unreadable files add nothing.
FORMBASE_EXPORT void ReadNumberFromLineBeginIntoAList(const CString &path, std::set<std::string> &numbers);
FORMBASE_EXPORT void ReadNumberFromLineEndIntoAList(const CString &path, std::set<std::string> &numbers);

// Selects the first item with the data and returns its index; otherwise
// selects the fallback when it is 0 or more and returns the fallback.
FORMBASE_EXPORT int ComboBoxSelectByData(StyledComboBox *combo, int value, int fallback);

#endif
