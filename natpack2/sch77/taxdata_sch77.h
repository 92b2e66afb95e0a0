#ifndef TAXDATA_SCH77_H
#define TAXDATA_SCH77_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 77, clean electricity investment tax credit.
class NATPACK2_EXPORT TaxData_Sch77 : public CTaxDataBase01
{
public:
    TaxData_Sch77();
    ~TaxData_Sch77() override;

    int Calculate();

    CFloatField fld_160{0.0, 160}; // allocated from partnerships
    CFloatField fld_165{false, 0.0, 165, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // the credit, to Schedule 31
    CFloatField fld_550{false, 0.0, 550, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // its recapture
};

#endif
