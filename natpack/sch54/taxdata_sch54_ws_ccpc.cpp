#include "sch54/taxdata_sch54_ws_ccpc.h"

TaxData_Sch54_WS_CCPC::TaxData_Sch54_WS_CCPC()
    : CTaxDataBase01(ENUMTYPE_FORM(184))
    , fld_part4_T(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
{
    registerField(fld_part4_T, "fld_part4_T");
}

TaxData_Sch54_WS_CCPC::~TaxData_Sch54_WS_CCPC() = default;

int TaxData_Sch54_WS_CCPC::Calculate()
{
    return 0;
}
