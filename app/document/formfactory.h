#ifndef FORMFACTORY_H
#define FORMFACTORY_H

#include "forms/formregistry.h"

class CTaxData_Form;
class TaxData_TaxNote;

// The program's factories of form objects. Each returns a new object owned by
// the caller, or null for a type it does not know (provincial forms come from
// the plug-in managers, not from here).
CTaxData_Form *CreateFormData(ENUMTYPE_FORM formType);
CTaxData_Form *CreateGIFIData(ENUMTYPE_GIFI gifiType);
CTaxData_Form *CreateSlipData(ENUMTYPE_SLIP slipType);
TaxData_TaxNote *CreateTaxNoteData();

#endif
