/*
 * Registers the four Schedule 67 fields under their member names; Calculate returns 0 and changes
 * none of them.
 */
#include "sch67/taxdata_sch67.h"

TaxData_Sch67::TaxData_Sch67()
    : CTaxDataBase01(ENUMTYPE_FORM(221))
{
    registerField(fld_050, "fld_050");
    registerField(fld_100_1, "fld_100_1");
    registerField(fld_105_1, "fld_105_1");
    registerField(fld_300, "fld_300");
}

TaxData_Sch67::~TaxData_Sch67() = default;

int TaxData_Sch67::Calculate()
{
    return 0;
}
