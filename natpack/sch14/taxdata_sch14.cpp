/*
 * Sets up Schedule 14 as form 23, with no fields of its own.
 */
#include "sch14/taxdata_sch14.h"

TaxData_Sch14::TaxData_Sch14()
    : CTaxDataBase01(ENUMTYPE_FORM(23))
{
}

TaxData_Sch14::~TaxData_Sch14() = default;

int TaxData_Sch14::Calculate()
{
    return 0;
}
