/*
 * Sets up form 36: the constructor gives the five fields zero defaults, then registers each under
 * its own member name.
 */
#include "sch33/taxdata_sch33.h"

namespace {

// Archive versions from which the two check boxes are stored.
const unsigned int kClaimPart5Version = 66032;
// Archives at versions 66032 to 66034 hold fld_bClaimPart5 but not yet fld_TaxInc_overwrite.
const unsigned int kTaxIncOverwriteVersion = 66035;

} // namespace

// Of the amounts, only fld_690 has a line number; fld_TaxInc and fld_I pass 0 instead.
TaxData_Sch33::TaxData_Sch33()
    : CTaxDataBase01(ENUMTYPE_FORM(36))
    , fld_690(true, 0.0, 690, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_TaxInc(0.0, 0)
    , fld_TaxInc_overwrite(0, 0, FIELD_ATTR_NONE, 0, kTaxIncOverwriteVersion)
    , fld_bClaimPart5(0, 0, FIELD_ATTR_NONE, 0, kClaimPart5Version)
    , fld_I(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_690, "fld_690");
    registerField(fld_TaxInc, "fld_TaxInc");
    registerField(fld_TaxInc_overwrite, "fld_TaxInc_overwrite");
    registerField(fld_bClaimPart5, "fld_bClaimPart5");
    registerField(fld_I, "fld_I");
}

TaxData_Sch33::~TaxData_Sch33() = default;

int TaxData_Sch33::Calculate02()
{
    return 0;
}
