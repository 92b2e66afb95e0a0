/*
 * Sets up form 48 and registers its five amounts under their member names.
 */
#include "sch53/ctaxdata_sch53.h"

// fld_590 takes the longer constructor with false first; it is the amount that may go negative.
CTaxData_Sch53::CTaxData_Sch53()
    : CTaxDataBase01(ENUMTYPE_FORM(48))
    , fld_110(0.0, 110)
    , fld_130(0.0, 130)
    , fld_140(0.0, 140)
    , fld_200(0.0, 200)
    , fld_590(false, 0.0, 590, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_110, "fld_110");
    registerField(fld_130, "fld_130");
    registerField(fld_140, "fld_140");
    registerField(fld_200, "fld_200");
    registerField(fld_590, "fld_590");
}

CTaxData_Sch53::~CTaxData_Sch53() = default;

int CTaxData_Sch53::Calculate01()
{
    return 0;
}
