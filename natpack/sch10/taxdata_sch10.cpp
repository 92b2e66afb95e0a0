/*
 * Sets up Schedule 10 as form 20: its two amounts start at 0.0 and are registered under their
 * member names, and the day count starts at 0.
 */
#include "sch10/taxdata_sch10.h"

TaxData_Sch10::TaxData_Sch10()
    : CTaxDataBase01(ENUMTYPE_FORM(20))
    , fld_250_after(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_410(true, 0.0, 410, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , m_daysInTaxYear(0)
{
    registerField(fld_250_after, "fld_250_after");
    registerField(fld_410, "fld_410");
}

TaxData_Sch10::~TaxData_Sch10() = default;

int TaxData_Sch10::Calculate()
{
    return 0;
}
