#ifndef T1135XML_H
#define T1135XML_H

#include "core/cstring.h"
#include "filing/filingfile.h"

#include <cstdio>

class CTaxData_Form;

// The T1135 XML return: the element t1135:ForeignIncomeVerificationStatement,
// UTF-8 without declaration and without namespace declarations (the SOAP
// envelope of the form-filing client binds the prefix).

enum {
    T1135XML_OK = 0,
    T1135XML_NO_FORM = -100,                       // no T1135 in the return; nothing written
    T1135XML_NO_FILE = FILING_FILE_NO_FILE,        // 107
    T1135XML_NOT_WRITTEN = FILING_FILE_NOT_WRITTEN // -70: a write failed
};

// The return document's T1135 writer; form is the data object of the
// return's T1135 entry (null when there is none). 0, T1135XML_NO_FORM when
// it is not a T1135, T1135XML_NOT_WRITTEN when a write failed, else the
// first nonzero result of the template engine or of the form's writer, at
// which point writing stops.
int writeT1135Xml(FILE *file, CTaxData_Form *form);

// "<base name>_20262_<filing type name>.xml", in the run folder.
CString T1135XmlFileName(const CString &baseName, const CString &filingTypeName);

#endif
