#ifndef ADDRESSVALIDATION_H
#define ADDRESSVALIDATION_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <list>

class CIntField;
class CStringField;

// Checks of an address block for a form's Validate. Each missing or invalid
// part appends one message, format filled with the part's label and then the
// section ("%s in [%s] is empty or invalid.", "mailing address"). Both return
// the number of messages appended and add it to errors.
//
// Country 1 is Canada (province and postal code checked), 2 the United States
// (state and ZIP code checked); any other country of the table needs street
// and city only. A country, province or state code outside its table counts
// as not chosen.

// Street number (at most 8 characters) and street name.
FORMBASE_EXPORT int validateAddr(long &errors, std::list<CString> &messages, CStringField &streetNumber,
                                 CStringField &streetName, CStringField &city, const CIntField &provinceOrState,
                                 const CIntField &country, CStringField &postalCode, const char *format,
                                 const char *section);

// One street line; the second line is not checked.
FORMBASE_EXPORT int validateAddr2(long &errors, std::list<CString> &messages, CStringField &street,
                                  CStringField &secondLine, CStringField &city, const CIntField &provinceOrState,
                                  const CIntField &country, CStringField &postalCode, const char *format,
                                  const char *section);

#endif
