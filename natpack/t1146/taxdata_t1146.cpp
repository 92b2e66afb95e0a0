/*
 * Sets up the five fields of the T1146 form at zero and registers each with the base class;
 * Calculate returns 0 and leaves the amounts as they were set.
 */
#include "t1146/taxdata_t1146.h"

namespace {

// C is a ratio, not money: it keeps its decimals when assigned and saved.
const int kRatioDecimals = 6;

} // namespace

TaxData_T1146::TaxData_T1146()
    : CTaxDataBase01(ENUMTYPE_FORM(166))
    , fld_114(false, 0.0, 114, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_A(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_B(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_C(kRatioDecimals, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_D(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_114, "fld_114");
    registerField(fld_A, "fld_A");
    registerField(fld_B, "fld_B");
    // Built with six decimals, so 1 divided by 3 is held as 0.333333.
    registerField(fld_C, "fld_C");
    registerField(fld_D, "fld_D");
}

TaxData_T1146::~TaxData_T1146() = default;

int TaxData_T1146::Calculate()
{
    return 0;
}
