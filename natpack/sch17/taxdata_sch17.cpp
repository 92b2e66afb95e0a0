/*
 * Sets up Schedule 17 as form 25 with a single amount that starts at 0.0 and is registered by its
 * member name.
 */
#include "sch17/taxdata_sch17.h"

TaxData_Sch17::TaxData_Sch17()
    : CTaxDataBase01(ENUMTYPE_FORM(25))
    , fld_1A(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_1A, "fld_1A");
}

TaxData_Sch17::~TaxData_Sch17() = default;

int TaxData_Sch17::Calculate(TaxData_T2New *, TaxData_Sch5 *)
{
    return 0;
}
