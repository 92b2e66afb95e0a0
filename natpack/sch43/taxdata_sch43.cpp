/*
 * Sets up form 43, constructing six amounts at zero and registering each under its member name.
 */
#include "sch43/taxdata_sch43.h"

// fld_4A, fld_4C and fld_4D pass 0 where the other fields pass their line number, so the
// registered name is what tells them apart here.
TaxData_Sch43::TaxData_Sch43()
    : CTaxDataBase01(ENUMTYPE_FORM(43))
    , fld_270(true, 0.0, 270, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_340(true, 0.0, 340, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_4A(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_360(0.0, 360)
    , fld_4C(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_4D(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_270, "fld_270");
    registerField(fld_340, "fld_340");
    registerField(fld_4A, "fld_4A");
    registerField(fld_360, "fld_360");
    registerField(fld_4C, "fld_4C");
    registerField(fld_4D, "fld_4D");
}

TaxData_Sch43::~TaxData_Sch43() = default;

int TaxData_Sch43::Calculate()
{
    return 0;
}
