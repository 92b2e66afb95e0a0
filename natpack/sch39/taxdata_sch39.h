#ifndef TAXDATA_SCH39_H
#define TAXDATA_SCH39_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 39, agreement among related financial institutions, Part VI tax.
class NATPACK_EXPORT TaxData_Sch39 : public CTaxDataBase01
{
public:
    TaxData_Sch39();
    ~TaxData_Sch39() override;

    int Calculate();

    // Row 1 is the filing corporation; the calculation driver writes its name and number.
    CStringField fld_Name_1;
    CStringField fld_BN_1;
    CFloatField fld_450_1;
    CFloatField fld_460; // total capital deduction
};

#endif
