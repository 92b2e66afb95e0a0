#ifndef TEMPLATEENGINE_H
#define TEMPLATEENGINE_H

#include "formbase_global.h"
#include "core/cstring.h"
#include "util/xmlwriters.h" // XMLESCAPE_DEFAULT for callers

#include <cstdio>
#include <map>
#include <string>

class QTextStream;

// Fills line-oriented templates (SOAP requests, XML returns, HTML pages) from
// a table of named values.
//
// A line holds at most one placeholder "$$(key)": the first "$$(" and the
// first ")" after it; spaces inside are ignored. The filled line is the text
// before it, the value, and the text after it copied as it stands (a second
// placeholder included). Lines without a placeholder are copied, blank ones
// dropped; every line ends with a line feed.
//
// "$$(key0)" is optional: the whole line is dropped when "key" has no value.
// Any other key without a value stops the fill with TEMPLATE_KEY_UNDEFINED
// after appending the key's text.
//
// Escaping: mode bit 0x4 or 0x8 escapes each value for XML (convertToXMLString:
// the five markup characters become references, C0 controls other than TAB,
// LF and CR are dropped). Callers that fill an XML or SOAP template pass
// XMLESCAPE_DEFAULT for every value that came from the user, a file or a
// service. A key written with a leading '$' ("$$($body)", table key "$body")
// is inserted unescaped whatever the mode: use it only for fragments the
// program built itself, already escaped.
//
// Mode bit 0x40 makes the 8-bit outputs UTF-8; without it they are Latin-1,
// with '?' for characters beyond it.
//
// Output is appended and never cleared: what was filled before an error stays.

typedef std::map<std::string, CString> TemplateValues;

enum {
    TEMPLATE_OK = 0,
    TEMPLATE_FILE_NOT_OPENED = -1,
    TEMPLATE_OUTPUT_NOT_WRITTEN = -2, // the C file refused the text
    TEMPLATE_UNCLOSED_PLACEHOLDER = -101,
    TEMPLATE_EMPTY_KEY = -102,
    TEMPLATE_BARE_OPTIONAL_MARK = -103, // "$$(0)"
    TEMPLATE_KEY_UNDEFINED = -200,
    TEMPLATE_XML_PARSE_ERROR = 130
};

enum { TEMPLATE_MODE_UTF8 = 0x40 };

FORMBASE_EXPORT int processStringTemplatePartInString(CString &out, QTextStream &in, const TemplateValues &values,
                                                      int mode);
FORMBASE_EXPORT int processStringTemplatePartInString(CString &out, const CString &templateText,
                                                      const TemplateValues &values, int mode);
FORMBASE_EXPORT int processStringTemplatePartInString(std::string &out, QTextStream &in,
                                                      const TemplateValues &values, int mode);
FORMBASE_EXPORT int processStringTemplatePartInString(std::string &out, const CString &templateText,
                                                      const TemplateValues &values, int mode);

// Template files are read-only and in the local 8-bit encoding (no byte-order
// mark detection). A file that cannot be opened gives TEMPLATE_FILE_NOT_OPENED
// and no output.
FORMBASE_EXPORT int processTemplatePartInString(CString &out, const CString &path, const TemplateValues &values,
                                                int mode);
FORMBASE_EXPORT int processTemplatePartInString(std::string &out, const CString &path,
                                                const TemplateValues &values, int mode);
// path is UTF-8.
FORMBASE_EXPORT int processTemplatePart(std::string &out, const char *path, const TemplateValues &values, int mode);
// Writes the filled text in one piece, also after a fill error (everything
// filled up to it); a failed write gives TEMPLATE_OUTPUT_NOT_WRITTEN unless
// the fill had already failed.
FORMBASE_EXPORT int processTemplatePart(FILE *out, const char *path, const TemplateValues &values, int mode);

// Each "filepart" child of the root (the first found by the end of its name
// in any case, then its siblings named exactly "filepart") stores its "name"
// attribute => its text. TEMPLATE_XML_PARSE_ERROR, and values untouched, for
// XML that does not parse.
FORMBASE_EXPORT int parseXMLFilePartIntoMap(const std::string &xml, TemplateValues &values);

#endif
