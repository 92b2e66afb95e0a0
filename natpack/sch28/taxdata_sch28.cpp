/*
 * Ties the schedule to form 33, without fields to register.
 */
#include "sch28/taxdata_sch28.h"

TaxData_Sch28::TaxData_Sch28()
    : CTaxDataBase01(ENUMTYPE_FORM(33))
{
}

TaxData_Sch28::~TaxData_Sch28() = default;
