/*
 * Sets the form id and registers no field; Calculate returns 0.
 */
#include "sch89/taxdata_sch89.h"

TaxData_Sch89::TaxData_Sch89()
    : CTaxDataBase01(ENUMTYPE_FORM(189))
{
}

TaxData_Sch89::~TaxData_Sch89() = default;

int TaxData_Sch89::Calculate()
{
    return 0;
}
