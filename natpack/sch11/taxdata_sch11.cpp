/*
 * Sets up Schedule 11 as form 13, with no fields beyond the base class.
 */
#include "sch11/taxdata_sch11.h"

TaxData_Sch11::TaxData_Sch11()
    : CTaxDataBase01(ENUMTYPE_FORM(13))
{
}

TaxData_Sch11::~TaxData_Sch11() = default;
