/*
 * Sets up form 186 with one amount that starts at 0.0 and is registered with the base under its
 * member name.
 */
#include "sch54/taxdata_sch54_ws_windup.h"

TaxData_Sch54_WS_Windup::TaxData_Sch54_WS_Windup()
    : CTaxDataBase01(ENUMTYPE_FORM(186))
    , fld_part6_T(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_part6_T, "fld_part6_T");
}

TaxData_Sch54_WS_Windup::~TaxData_Sch54_WS_Windup() = default;

int TaxData_Sch54_WS_Windup::Calculate()
{
    return 0;
}
