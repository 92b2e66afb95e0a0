#ifndef TAXDATA_SCH13_H
#define TAXDATA_SCH13_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 13, continuity of reserves.
class NATPACK_EXPORT TaxData_Sch13 : public CTaxDataBase01
{
public:
    TaxData_Sch13();
    ~TaxData_Sch13() override;

    // The column totals of part 1 and part 2; always 0.
    int Calculate();

    // Part 1, capital gains reserves: beginning, transfer and end of year per row.
    CFloatField fld_BalBegin_1;
    CFloatField fld_Transfer_1;
    CFloatField fld_BalEnd_1;
    CFloatField fld_BalBegin_2;
    CFloatField fld_Transfer_2;
    CFloatField fld_BalEnd_2;
    CFloatField fld_BalBegin_3;
    CFloatField fld_Transfer_3;
    CFloatField fld_BalEnd_3;
    CFloatField fld_BalBegin_4;
    CFloatField fld_Transfer_4;
    CFloatField fld_BalEnd_4;
    CFloatField fld_BalBegin_5;
    CFloatField fld_Transfer_5;
    CFloatField fld_BalEnd_5;
    CFloatField fld_BalBegin_6;
    CFloatField fld_Transfer_6;
    CFloatField fld_BalEnd_6;
    CFloatField fld_TotalBegin;
    CFloatField fld_TotalTransfer;
    CFloatField fld_TotalEnd;

    // Part 2, other reserves, in line order: beginning, transfer, end per reserve.
    CFloatField fld_110;
    CFloatField fld_115;
    CFloatField fld_120;
    CFloatField fld_130;
    CFloatField fld_135;
    CFloatField fld_140;
    CFloatField fld_150;
    CFloatField fld_155;
    CFloatField fld_160;
    CFloatField fld_190;
    CFloatField fld_195;
    CFloatField fld_200;
    CFloatField fld_210;
    CFloatField fld_215;
    CFloatField fld_220;
    CFloatField fld_230;
    CFloatField fld_235;
    CFloatField fld_240;
    CFloatField fld_Part2_TotalBegin;
    CFloatField fld_Part2_TotalTransfer;
    CFloatField fld_Part2_TotalEnd;
};

#endif
