/*
 * Sets up Schedule 15 as form 24 with two amounts that start at 0.0, carry the number 0 and are
 * registered by member name.
 */
#include "sch15/taxdata_sch15.h"

TaxData_Sch15::TaxData_Sch15()
    : CTaxDataBase01(ENUMTYPE_FORM(24))
    , fld_A(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_C(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_A, "fld_A");
    registerField(fld_C, "fld_C");
}

TaxData_Sch15::~TaxData_Sch15() = default;

int TaxData_Sch15::Calculate()
{
    return 0;
}
