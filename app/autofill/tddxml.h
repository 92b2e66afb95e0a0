#ifndef TDDXML_H
#define TDDXML_H

#include "core/cstring.h"

class TiXmlElement;

// The service's elements are found by the end of their names, whatever
// their prefix, first match in document order; a miss gives null or "".
TiXmlElement *tddChild(TiXmlElement *element, const char *name);
// The child's text as received (UTF-8).
CString tddChildText(TiXmlElement *element, const char *name);

#endif
