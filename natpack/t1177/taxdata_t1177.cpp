/*
 * Sets up and registers the one credit field of a production's T1177 form.
 */
#include "t1177/taxdata_t1177.h"

TaxData_T1177::TaxData_T1177()
    : CTaxDataBase01(ENUMTYPE_FORM(139))
    , fld_620(true, 0.0, 620, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_620, "fld_620");
}

TaxData_T1177::~TaxData_T1177() = default;

int TaxData_T1177::Calculate()
{
    return 0;
}
