/*
 * Ties the schedule to form 31, without fields to register.
 */
#include "sch25/taxdata_sch25.h"

TaxData_Sch25::TaxData_Sch25()
    : CTaxDataBase01(ENUMTYPE_FORM(31))
{
}

TaxData_Sch25::~TaxData_Sch25() = default;
