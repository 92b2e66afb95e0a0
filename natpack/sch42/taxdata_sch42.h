#ifndef TAXDATA_SCH42_H
#define TAXDATA_SCH42_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 42, calculation of unused Part I tax credit.
class NATPACK_EXPORT TaxData_Sch42 : public CTaxDataBase01
{
public:
    TaxData_Sch42();
    ~TaxData_Sch42() override;

    // Part 2 total and amount A, before Schedule 38 is calculated.
    int CalculateToLineA();
    // From line 600 (Schedule 38's line 870) to line 820.
    int CalculateToEnd();

    CFloatField fld_A;
    CFloatField fld_600;
    CFloatField fld_820;
};

#endif
