#ifndef TAXDATA_SLIP_T4NR_H
#define TAXDATA_SLIP_T4NR_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// An attached T4NR statement of non-resident income.
class NATPACK_EXPORT TaxData_Slip_T4NR : public CSlipTaxDataBase01
{
public:
    TaxData_Slip_T4NR();
    ~TaxData_Slip_T4NR() override;
};

#endif
