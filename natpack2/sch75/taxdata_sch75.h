#ifndef TAXDATA_SCH75_H
#define TAXDATA_SCH75_H

#include "natpack2_global.h"
#include "core/fields.h"
#include "forms/formheaders.h"

// Schedule 75, clean technology investment tax credit.
class NATPACK2_EXPORT TaxData_Sch75 : public CTaxDataBase01
{
public:
    TaxData_Sch75();
    ~TaxData_Sch75() override;

    int Calculate();

    CFloatField fld_165{0.0, 165}; // the credit, to Schedule 31
    CFloatField fld_245{0.0, 245}; // its recapture, to Schedule 31
    CFloatField fld_430{false, 0.0, 430, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION}; // labour requirements addition, to T2 line 580
};

#endif
