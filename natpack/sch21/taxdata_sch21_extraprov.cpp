/*
 * Sets up form 172 with its own province, taxable income and result, apart from the fields of the
 * same names in Schedule 21.
 */
#include "sch21/taxdata_sch21_extraprov.h"

namespace {

// Equal to Schedule 21's constant but local to this source, so changing one leaves the other as it
// was.
const unsigned int kTaxIncFromT2Version = 65936;

} // namespace

TaxData_Sch21_ExtraProv::TaxData_Sch21_ExtraProv()
    : CTaxDataBase01(ENUMTYPE_FORM(172))
    , fld_Part9_prov(0, 0, FIELD_ATTR_NONE)
    , fld_TaxIncFromT2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kTaxIncFromT2Version)
    , fld_Part9_J(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_Part9_prov, "fld_Part9_prov");
    registerField(fld_TaxIncFromT2, "fld_TaxIncFromT2");
    registerField(fld_Part9_J, "fld_Part9_J");
}

TaxData_Sch21_ExtraProv::~TaxData_Sch21_ExtraProv() = default;

int TaxData_Sch21_ExtraProv::Calculate02(TaxData_Sch21 *)
{
    return 0;
}
