/*
 * Sets up Schedule 12 as form 21 with five amounts, one for each of parts 3 to 7. They all start
 * at 0.0 and carry the number 0, so their registered names, not their numbers, tell them apart.
 */
#include "sch12/taxdata_sch12.h"

TaxData_Sch12::TaxData_Sch12()
    : CTaxDataBase01(ENUMTYPE_FORM(21))
    , fld_part3_M(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_part4_R(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_part5_W(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_part6_BB(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_part7_KK(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_part3_M, "fld_part3_M");
    registerField(fld_part4_R, "fld_part4_R");
    registerField(fld_part5_W, "fld_part5_W");
    registerField(fld_part6_BB, "fld_part6_BB");
    registerField(fld_part7_KK, "fld_part7_KK");
}

TaxData_Sch12::~TaxData_Sch12() = default;

int TaxData_Sch12::Calculate()
{
    return 0;
}
