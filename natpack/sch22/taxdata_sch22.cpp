/*
 * Ties the schedule to form 29, without fields to register.
 */
#include "sch22/taxdata_sch22.h"

TaxData_Sch22::TaxData_Sch22()
    : CTaxDataBase01(ENUMTYPE_FORM(29))
{
}

TaxData_Sch22::~TaxData_Sch22() = default;

int TaxData_Sch22::Calculate()
{
    return 0;
}
