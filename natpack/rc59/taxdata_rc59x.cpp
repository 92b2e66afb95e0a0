/*
 * Sets up the form with its business number field; the default constructor delegates with id 206,
 * so both share one setup.
 */
#include "rc59/taxdata_rc59x.h"

TaxData_RC59X::TaxData_RC59X()
    : TaxData_RC59X(ENUMTYPE_FORM(206))
{
}

TaxData_RC59X::TaxData_RC59X(ENUMTYPE_FORM form)
    : CTaxDataBase01(form)
    , fld_BusiNum(0, "", 9, FIELD_FIRST_VERSION)
{
    registerField(fld_BusiNum, "fld_BusiNum");
}

TaxData_RC59X::~TaxData_RC59X() = default;

int TaxData_RC59X::Calculate()
{
    return 0;
}
