#ifndef TAXDATA_SCH15_H
#define TAXDATA_SCH15_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 15, deferred income plans.
class NATPACK_EXPORT TaxData_Sch15 : public CTaxDataBase01
{
public:
    TaxData_Sch15();
    ~TaxData_Sch15() override;

    int Calculate();

    CFloatField fld_A; // total of the contributions
    CFloatField fld_C; // deductible amount, Schedule 1 line 417
};

#endif
