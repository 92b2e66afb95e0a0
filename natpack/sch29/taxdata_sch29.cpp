/*
 * Ties the schedule to form 34, without fields to register.
 */
#include "sch29/taxdata_sch29.h"

TaxData_Sch29::TaxData_Sch29()
    : CTaxDataBase01(ENUMTYPE_FORM(34))
{
}

TaxData_Sch29::~TaxData_Sch29() = default;

int TaxData_Sch29::Calculate()
{
    return 0;
}
