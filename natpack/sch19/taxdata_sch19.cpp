/*
 * Identifies the schedule to its base class as form 27.
 */
#include "sch19/taxdata_sch19.h"

TaxData_Sch19::TaxData_Sch19()
    : CTaxDataBase01(ENUMTYPE_FORM(27))
{
}

TaxData_Sch19::~TaxData_Sch19() = default;
