/*
 * Sets up form 41 with one numbered row and a total, registering each field under its member name.
 */
#include "sch39/taxdata_sch39.h"

TaxData_Sch39::TaxData_Sch39()
    : CTaxDataBase01(ENUMTYPE_FORM(41))
    , fld_Name_1(100200, "", 175, FIELD_FIRST_VERSION)
    , fld_BN_1(100300, "", 20, FIELD_FIRST_VERSION)
    , fld_450_1(0.0, 100450)
    , fld_460(true, 0.0, 460, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_Name_1, "fld_Name_1");
    registerField(fld_BN_1, "fld_BN_1");
    registerField(fld_450_1, "fld_450_1");
    registerField(fld_460, "fld_460");
}

TaxData_Sch39::~TaxData_Sch39() = default;

int TaxData_Sch39::Calculate()
{
    return 0;
}
