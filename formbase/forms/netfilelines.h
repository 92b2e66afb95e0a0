#ifndef NETFILELINES_H
#define NETFILELINES_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <QByteArray>

#include <cstdio>
#include <map>
#include <string>

class CFloatField;

// Lines of the internet-filing (".cor") file. Every line ends in 0x0A alone:
// open the file in binary mode ("wb"), or a Windows text-mode stream adds
// 0x0D before each line feed.
//
//   form header   code 0x1D occurrence 0x0A
//   plain value   %03d value 0x0A
//   looped value  %03d value 0x1D row 0x0A
//   long looped   %04d value 0x1D row 0x0A   (UTF-8)

const char NETFILE_GROUP_SEPARATOR = 0x1D;
const char NETFILE_LINE_END = 0x0A;

// ---- filing text
//
// Every text that reaches a filing line or an AT1 value goes through
// FilingText, so that no user value can end its line or start a record of
// its own:
// - carriage return, line feed, 0x1D, tab and every other control character
//   (C0, DEL, C1, the Unicode line and paragraph separators) become a blank;
// - with FILING_CHARSET_T2, a character outside the CRA filing set
//   (IsT2ValidCharCode) becomes its nearest form in that set: the letter
//   without its accent, a plain quote or dash for a typographic one, a
//   blank for a no-break space, else '?'. Each character is replaced on its
//   own (one character in, one out), never the rest of the text with it;
// - with FILING_CHARSET_UTF8 every other character stands; a lone surrogate
//   becomes '?'.
enum FilingCharset {
    FILING_CHARSET_T2,  // Latin-1 lines of the .cor file
    FILING_CHARSET_UTF8 // long looped lines and the AT1 XML
};

FORMBASE_EXPORT CString FilingText(const CString &text, FilingCharset charset = FILING_CHARSET_T2);
// FilingText in the file's encoding: Latin-1 for the T2 set, else UTF-8.
FORMBASE_EXPORT QByteArray FilingTextBytes(const CString &text, FilingCharset charset = FILING_CHARSET_T2);

// The two value-line writers under every text helper below; forms that write
// a text line of their own call these. A null file writes nothing. They
// return the number of bytes written.
// "%03d<text>\n" (Latin-1).
FORMBASE_EXPORT int writeNetfileTextLine(FILE *file, int line, const CString &text);
// "%03d<text>\x1D<row>\n" (Latin-1), or with longForm "%04d..." in UTF-8.
FORMBASE_EXPORT int writeNetfileLoopedTextLine(FILE *file, int line, int row, const CString &text,
                                               bool longForm = false);

// ---- the value map
//
// Every value a form files is also recorded under "line-row". The first value
// recorded under a key stays.

enum {
    NETFILE_VALUE_BOOL = 0,
    NETFILE_VALUE_AMOUNT = 2,
    NETFILE_VALUE_INT = 3,
    NETFILE_VALUE_TEXT = 4
};

const int NETFILE_TEXT_VALUE_SIZE = 128;

struct FORMBASE_EXPORT STRUCT_NETFILE_TIA_FIELD_TYPE {
    qint32 type;
    union {
        bool bValue;
        qint32 nValue;
        double fValue;
        // The first 128 bytes of the text, zero-filled; a text of 128 bytes
        // or more fills the area and has no terminating zero.
        char szValue[NETFILE_TEXT_VALUE_SIZE];
    } value;
};

typedef std::map<std::string, STRUCT_NETFILE_TIA_FIELD_TYPE> NetfileFieldMap;

// The state of one pass of the filing writer over the forms or the GIFI
// schedules.
struct FORMBASE_EXPORT NetfileGenObjParamStruct {
    unsigned char purpose = 0;
    FILE *file = nullptr; // null: count and record only
    int *counter = nullptr;
    NetfileFieldMap fieldMap;
    std::map<int, int> occurrences; // type id -> headers written
};

// "line-row"
FORMBASE_EXPORT void makeFieldID(std::string &key, int line, int row);
FORMBASE_EXPORT void addIntValue(NetfileFieldMap &map, int line, int value, int row);
// Unrounded.
FORMBASE_EXPORT void addFloatValue(NetfileFieldMap &map, int line, double value, int row);
FORMBASE_EXPORT void addBoolValue(NetfileFieldMap &map, int line, bool value, int row);
// The UTF-8 bytes, cut at 128 bytes before a character that would not fit.
FORMBASE_EXPORT void addStringValue(NetfileFieldMap &map, int line, const CString &text, int row);
// The bytes as given, cut at 128 bytes (at a whole character when they are UTF-8).
FORMBASE_EXPORT void addStringValue(NetfileFieldMap &map, int line, const char *text, int row);
// True when row 1 of any of the lines is recorded.
FORMBASE_EXPORT bool CheckIfEntryInMap(const NetfileFieldMap &map, const int *lines, int count);

// ---- shared line helpers (each returns 0)

// A non-empty text as a plain line, recorded under row 1.
FORMBASE_EXPORT int NETFILE_FORM_NOLOOP_STRING_VALUE_func(FILE *file, NetfileFieldMap &map, int line,
                                                          const CString &text);
// The same with the line cut at maximum characters; the whole text is recorded.
FORMBASE_EXPORT int NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(FILE *file, NetfileFieldMap &map, int line,
                                                                 const CString &text, int maximum);
// A percentage above 0.0009 as a looped line ("100" for exactly 100).
FORMBASE_EXPORT int NETFILE_FORM_LOOP_PERCENT_FIELD_func(FILE *file, NetfileFieldMap &map, int line, int row,
                                                         CFloatField &field);
// Every amount as a looped line in whole dollars, cents dropped (0.005 added
// away from zero, then truncated); below 0.009 in magnitude it is "0".
FORMBASE_EXPORT int NETFILE_FORM_LOOP_FLOAT_FIELD_ALWAYS_func(FILE *file, NetfileFieldMap &map, int line, int row,
                                                              CFloatField &field);

// Nudges an amount away from a binary representation just below its cents
// before a form rounds it for a line.
FORMBASE_EXPORT double GetDoubleValueForNetfile(double x);
// x with |decimals| digits; a negative count drops trailing zeros; never a
// trailing point. GetPercentStringForNetfile(12.5, -3) gives "12.5".
FORMBASE_EXPORT void GetPercentStringForNetfile(double x, int decimals, CString &out);

#endif
