#ifndef TAXDATA_SCH20_H
#define TAXDATA_SCH20_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 20, Part XIV additional tax on non-resident corporations.
class NATPACK_EXPORT TaxData_Sch20 : public CTaxDataBase01
{
public:
    TaxData_Sch20();
    ~TaxData_Sch20() override;

    int Calculate();

    CFloatField fld_Part1_A; // taxable income earned in Canada
    CFloatField fld_114;     // T2 lines 700 plus 720
    CFloatField fld_126;     // Part XIV tax payable, T2 line 728
};

#endif
