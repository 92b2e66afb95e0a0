/*
 * Sets up form 37 and registers its four fields by name, after their in-class initialisers have
 * built them.
 */
#include "sch34/taxdata_sch34.h"

TaxData_Sch34::TaxData_Sch34()
    : CTaxDataBase01(ENUMTYPE_FORM(37))
{
    registerField(fld_204, "fld_204");
    registerField(fld_205, "fld_205");
    registerField(fld_bClaimPart5, "fld_bClaimPart5");
    registerField(fld_part5_h, "fld_part5_h");
}

TaxData_Sch34::~TaxData_Sch34() = default;

int TaxData_Sch34::Calculate()
{
    return 0;
}
