#ifndef TAXFORMENTRIES_H
#define TAXFORMENTRIES_H

#include "forms/formregistry.h"

#include <QtGlobal>

class CTaxData_Form;
class TaxData_TaxNote;

// The entry records of a return's lists. The return document owns both the
// record and the form object it points to.

struct STRUCT_TAXFORM_ENTRY {
    int id = 0;
    ENUMTYPE_FORM formType = ENUMTYPE_FORM_NONE;
    CTaxData_Form *data = nullptr;
};

struct STRUCT_SLIP_ENTRY {
    ENUMTYPE_SLIP slipType = SLIP_NONE;
    int id = 0;
    CTaxData_Form *data = nullptr;
};

struct STRUCT_GIFI_ENTRY {
    int id = 0;
    ENUMTYPE_GIFI gifiType = GIFI_NONE;
    quint8 defaultFlag = 0; // the GIFI row's first flag when the entry was made
    CTaxData_Form *data = nullptr;
};

struct STRUCT_TAXNOTE_ENTRY {
    int id = 0;
    TaxData_TaxNote *data = nullptr;
};

#endif
