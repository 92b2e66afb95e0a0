#ifndef XMLWRITERS_H
#define XMLWRITERS_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <cstdint>
#include <cstdio>

// Escape modes: bits 0x4 or 0x8 ask for escaping; 0 copies the text unchanged.
enum { XMLESCAPE_NONE = 0, XMLESCAPE_DEFAULT = 4 };

// The five characters " & ' < > become numeric references and C0 controls
// other than TAB, LF and CR are dropped. max limits the source characters
// taken (0 all, negative none) when escaping.
FORMBASE_EXPORT CString convertToXMLString(const CString &text, int max, int mode);
FORMBASE_EXPORT CString convertToXMLString(const CString &text, int max);
FORMBASE_EXPORT CString convertToXMLString(const CString &text);

// Element lines written to an open C file, one per line.
FORMBASE_EXPORT void xmlWriteOpenTag(FILE *fp, const char *tag);
FORMBASE_EXPORT void xmlWriteCloseTag(FILE *fp, const char *tag);
FORMBASE_EXPORT void xmlWriteTag(FILE *fp, const char *tag, const CString &value);
FORMBASE_EXPORT void xmlWriteTag(FILE *fp, const char *tag, const char *latin1Value);
FORMBASE_EXPORT void xmlWriteTagIfNotEmpty(FILE *fp, const char *tag, const CString &value);
FORMBASE_EXPORT void xmlWriteTagIfNotEmpty(FILE *fp, const char *tag, const char *latin1Value);
FORMBASE_EXPORT void xmlWriteTagForBool(FILE *fp, const char *tag, bool value, bool onlyIfTrue = false);
FORMBASE_EXPORT void xmlWriteTagForLong(FILE *fp, const char *tag, double value);

// The same lines appended to a text.
FORMBASE_EXPORT void writeXMLOpenTagString(CString &out, const char *tag);
FORMBASE_EXPORT void writeXMLCloseTagString(CString &out, const char *tag);
FORMBASE_EXPORT void writeXMLString(CString &out, const char *tag, const CString &value, int max, int mode);
FORMBASE_EXPORT void writeXMLString(CString &out, const char *tag, const CString &value, int max);
FORMBASE_EXPORT void writeXMLString(CString &out, const char *tag, const CString &value);
FORMBASE_EXPORT void writeXMLInteger(CString &out, const char *tag, int value, int width);
FORMBASE_EXPORT void writeXMLInteger(CString &out, const char *tag, int value);
FORMBASE_EXPORT void writeXMLForLong(CString &out, const char *tag, long value, bool unused = false);
FORMBASE_EXPORT void writeXMLForLong(CString &out, const char *tag, double value, bool unused = false);
FORMBASE_EXPORT void writeXMLForLong64(CString &out, const char *tag, int64_t value, bool skipZero);
FORMBASE_EXPORT void writeXMLForBool(CString &out, const char *tag, bool value, bool onlyIfTrue = false);

// Whole-dollar rounding of the XML amount writers: halves away from zero.
FORMBASE_EXPORT int xmlRoundToLong(double value);

#endif
