/*
 * Sets up a form object with number 215 and registers no fields.
 */
#include "sch59/taxdata_sch59.h"

TaxData_Sch59::TaxData_Sch59()
    : CTaxDataBase01(ENUMTYPE_FORM(215))
{
}

TaxData_Sch59::~TaxData_Sch59() = default;

int TaxData_Sch59::Calculate()
{
    return 0;
}
