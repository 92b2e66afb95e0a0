/*
 * Sets up Schedule 16 as form 14 with four amounts registered by member name. Three carry their
 * line number; fld_part5_KK carries 0, so only its name identifies it.
 */
#include "sch16/taxdata_sch16.h"

TaxData_Sch16::TaxData_Sch16()
    : CTaxDataBase01(ENUMTYPE_FORM(14))
    , fld_112(0.0, 112)
    , fld_116(false, 0.0, 116, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_118(0.0, 118)
    , fld_part5_KK(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_112, "fld_112");
    registerField(fld_116, "fld_116");
    registerField(fld_118, "fld_118");
    registerField(fld_part5_KK, "fld_part5_KK");
}

TaxData_Sch16::~TaxData_Sch16() = default;

int TaxData_Sch16::Calculate()
{
    return 0;
}

int TaxData_Sch16::CalculateABI()
{
    return 0;
}
