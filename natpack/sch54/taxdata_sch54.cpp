#include "sch54/taxdata_sch54.h"

TaxData_Sch54::TaxData_Sch54()
    : CTaxDataBase01(ENUMTYPE_FORM(49))
    , fld_part3_A(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_520(0.0, 520)
{
    registerField(fld_part3_A, "fld_part3_A");
    registerField(fld_520, "fld_520");
}

TaxData_Sch54::~TaxData_Sch54() = default;

int TaxData_Sch54::Calculate01()
{
    return 0;
}
