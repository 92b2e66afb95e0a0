/*
 * Sets up form 44, which registers no fields of its own.
 */
#include "sch44/taxdata_sch44.h"

TaxData_Sch44::TaxData_Sch44()
    : CTaxDataBase01(ENUMTYPE_FORM(44))
{
}

TaxData_Sch44::~TaxData_Sch44() = default;
