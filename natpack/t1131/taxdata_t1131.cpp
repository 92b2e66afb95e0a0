/*
 * Builds form 138 with one amount, numbered 620, which starts at 0.0 and is registered by name.
 */
#include "t1131/taxdata_t1131.h"

TaxData_T1131::TaxData_T1131()
    : CTaxDataBase01(ENUMTYPE_FORM(138))
    , fld_620(true, 0.0, 620, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_620, "fld_620");
}

TaxData_T1131::~TaxData_T1131() = default;

int TaxData_T1131::Calculate()
{
    return 0;
}
