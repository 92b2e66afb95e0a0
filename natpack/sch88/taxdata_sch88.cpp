/*
 * Constructs form 170 without fields of its own; Calculate returns 0.
 */
#include "sch88/taxdata_sch88.h"

TaxData_Sch88::TaxData_Sch88()
    : CTaxDataBase01(ENUMTYPE_FORM(170))
{
}

TaxData_Sch88::~TaxData_Sch88() = default;

int TaxData_Sch88::Calculate()
{
    return 0;
}
