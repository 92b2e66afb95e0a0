#include "sch54/taxdata_sch54_ws_amalgamation.h"

TaxData_Sch54_WS_Amalgamation::TaxData_Sch54_WS_Amalgamation()
    : CTaxDataBase01(ENUMTYPE_FORM(185))
    , fld_part5_T(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_part5_T, "fld_part5_T");
}

TaxData_Sch54_WS_Amalgamation::~TaxData_Sch54_WS_Amalgamation() = default;

int TaxData_Sch54_WS_Amalgamation::Calculate()
{
    return 0;
}
