#include "t661/taxdata_t661.h"

TaxData_T661::TaxData_T661()
    : CTaxDataBase01(ENUMTYPE_FORM(163))
    , fld_10(10, "", 175, FIELD_FIRST_VERSION)
    , fld_YearStart(0, FIELD_ATTR_NONE)
    , fld_BN(0, "", 80, FIELD_FIRST_VERSION)
    , fld_YearEnd(0, FIELD_ATTR_NONE)
    , fld_360(0.0, 360)
    , fld_370_overwrite(0, 0)
    , fld_370(0.0, 370)
    , fld_380(false, 0.0, 380, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_460_overwrite(0, 0)
    , fld_460(0.0, 460)
    , fld_557(false, 0.0, 557, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_558(false, 0.0, 558, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_560(0.0, 560)
{
    // Each name string repeats the member's own identifier, so renaming a member means deciding
    // whether its registered name changes too.
    registerField(fld_10, "fld_10");
    registerField(fld_YearStart, "fld_YearStart");
    registerField(fld_BN, "fld_BN");
    registerField(fld_YearEnd, "fld_YearEnd");
    registerField(fld_360, "fld_360");
    registerField(fld_370_overwrite, "fld_370_overwrite");
    registerField(fld_370, "fld_370");
    registerField(fld_380, "fld_380");
    registerField(fld_460_overwrite, "fld_460_overwrite");
    registerField(fld_460, "fld_460");
    registerField(fld_557, "fld_557");
    registerField(fld_558, "fld_558");
    registerField(fld_560, "fld_560");
}

TaxData_T661::~TaxData_T661() = default;

int TaxData_T661::Calculate()
{
    return 0;
}

int TaxData_T661::getFloatField(int fieldNumber, double &value)
{
    if (fieldNumber != 560)
        return 0;
    // Hands out the stored amount without recalculating, so it is only as current as the last
    // write to fld_560.
    value = fld_560.m_value;
    return 1;
}
