/*
 * Builds form 210 around a single credit amount, which starts at 0.0 and is registered by name.
 */
#include "sch58/taxdata_sch58.h"

TaxData_Sch58::TaxData_Sch58()
    : CTaxDataBase01(ENUMTYPE_FORM(210))
    , fld_credit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_credit, "fld_credit");
}

TaxData_Sch58::~TaxData_Sch58() = default;

int TaxData_Sch58::Calculate()
{
    return 0;
}
