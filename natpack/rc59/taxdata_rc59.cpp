/*
 * Sets up form 174 with a single registered field, the business number.
 */
#include "rc59/taxdata_rc59.h"

TaxData_RC59::TaxData_RC59()
    : CTaxDataBase01(ENUMTYPE_FORM(174))
    , fld_BusiNum(0, "", 9, FIELD_FIRST_VERSION)
{
    registerField(fld_BusiNum, "fld_BusiNum");
}

TaxData_RC59::~TaxData_RC59() = default;

int TaxData_RC59::Calculate()
{
    return 0;
}
