/*
 * Registers the single field fld_195; Calculate returns 0 without touching it.
 */
#include "sch74/taxdata_sch74.h"

TaxData_Sch74::TaxData_Sch74()
    : CTaxDataBase01(ENUMTYPE_FORM(238))
{
    registerField(fld_195, "fld_195");
}

TaxData_Sch74::~TaxData_Sch74() = default;

int TaxData_Sch74::Calculate()
{
    return 0;
}
