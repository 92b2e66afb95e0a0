#ifndef TAXDATA_SCH76_H
#define TAXDATA_SCH76_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 76, clean technology manufacturing investment tax credit.
class NATPACK2_EXPORT TaxData_Sch76 : public CTaxDataBase01
{
public:
    TaxData_Sch76();
    ~TaxData_Sch76() override;

    int Calculate();

    CFloatField fld_155{false, 0.0, 155, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // the credit, to Schedule 31
    CFloatField fld_245{false, 0.0, 245, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // its recapture, to Schedule 31
};

#endif
