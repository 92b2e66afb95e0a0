/*
 * Sets up form 28 with three amounts, each starting at 0.0 and registered under its own member
 * name.
 */
#include "sch20/taxdata_sch20.h"

TaxData_Sch20::TaxData_Sch20()
    : CTaxDataBase01(ENUMTYPE_FORM(28))
    , fld_Part1_A(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_114(true, 0.0, 114, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_126(true, 0.0, 126, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    // Registration needs constructed fields, so it follows the initialiser list.
    registerField(fld_Part1_A, "fld_Part1_A");
    registerField(fld_114, "fld_114");
    registerField(fld_126, "fld_126");
}

TaxData_Sch20::~TaxData_Sch20() = default;

int TaxData_Sch20::Calculate()
{
    return 0;
}
