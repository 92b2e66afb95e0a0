#ifndef TAXDATA_T1146_H
#define TAXDATA_T1146_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// T1146, agreement to transfer qualified expenditures incurred in respect of
// SR&ED contracts between persons not dealing at arm's length.
class NATPACK_EXPORT TaxData_T1146 : public CTaxDataBase01
{
public:
    TaxData_T1146();
    ~TaxData_T1146() override;

    int Calculate();

    CFloatField fld_114;        // maximum notional contract payments
    CFloatField fld_A;
    CFloatField fld_B;
    CDecimalFloatField fld_C;   // A divided by B
    CFloatField fld_D;          // line 114 times C
};

#endif
