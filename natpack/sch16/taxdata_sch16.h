#ifndef TAXDATA_SCH16_H
#define TAXDATA_SCH16_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 16, patronage dividend deduction.
class NATPACK_EXPORT TaxData_Sch16 : public CTaxDataBase01
{
public:
    TaxData_Sch16();
    ~TaxData_Sch16() override;

    // The deduction of line 116 from line 112.
    int Calculate();
    // Active business income after the patronage dividends, from line 118.
    int CalculateABI();

    CFloatField fld_112;
    CFloatField fld_116;
    CFloatField fld_118;
    CFloatField fld_part5_KK;
};

#endif
