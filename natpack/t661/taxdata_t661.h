#ifndef TAXDATA_T661_H
#define TAXDATA_T661_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// T661, SR&ED expenditures claim.
class NATPACK_EXPORT TaxData_T661 : public CTaxDataBase01
{
public:
    TaxData_T661();
    ~TaxData_T661() override;

    int Calculate();
    // Line 560 is the one line the return reads by number: 1 with its amount,
    // 0 and the value untouched for any other number.
    int getFloatField(int fieldNumber, double &value) override;

    // Claimant and tax year, filled by the calculation driver from the T2 return.
    CStringField fld_10;
    CDateField fld_YearStart;
    CStringField fld_BN;
    CDateField fld_YearEnd;

    CFloatField fld_360;
    CBoolField fld_370_overwrite;
    CFloatField fld_370; // the T1263 total unless overwritten
    CFloatField fld_380;
    CBoolField fld_460_overwrite;
    CFloatField fld_460; // deduction claimed, Schedule 1 line 411
    CFloatField fld_557;
    CFloatField fld_558;
    CFloatField fld_560;
};

#endif
