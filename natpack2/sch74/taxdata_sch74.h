#ifndef TAXDATA_SCH74_H
#define TAXDATA_SCH74_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 74, clean hydrogen investment tax credit.
class NATPACK2_EXPORT TaxData_Sch74 : public CTaxDataBase01
{
public:
    TaxData_Sch74();
    ~TaxData_Sch74() override;

    int Calculate();

    CFloatField fld_195{false, 0.0, 195, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // the credit, to Schedule 31
};

#endif
