/*
 * Sets up a form object with number 240 and registers no fields.
 */
#include "sch52/taxdata_sch52.h"

TaxData_Sch52::TaxData_Sch52()
    : CTaxDataBase01(ENUMTYPE_FORM(240))
{
}

TaxData_Sch52::~TaxData_Sch52() = default;
