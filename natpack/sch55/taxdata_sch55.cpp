/*
 * Builds form 50 with a choice that starts at -1 and four amounts that start at 0.0, then
 * registers each under its member name. Calculate changes none of them and returns 0.
 */
#include "sch55/taxdata_sch55.h"

TaxData_Sch55::TaxData_Sch55()
    : CTaxDataBase01(ENUMTYPE_FORM(50))
    , fld_iOption(-1, FIELD_ATTR_NONE)
    , fld_160(0.0, 160)
    , fld_190(true, 0.0, 190, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_B(0.0, 0)
    , fld_290(true, 0.0, 290, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_iOption, "fld_iOption");
    registerField(fld_160, "fld_160");
    registerField(fld_190, "fld_190");
    registerField(fld_B, "fld_B");
    registerField(fld_290, "fld_290");
}

TaxData_Sch55::~TaxData_Sch55() = default;

int TaxData_Sch55::Calculate()
{
    return 0;
}
