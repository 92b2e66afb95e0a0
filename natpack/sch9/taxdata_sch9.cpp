/*
 * Constructs form 17 without fields of its own; the association query answers false.
 */
#include "sch9/taxdata_sch9.h"

TaxData_Sch9::TaxData_Sch9()
    : CTaxDataBase01(ENUMTYPE_FORM(17))
{
}

TaxData_Sch9::~TaxData_Sch9() = default;

int TaxData_Sch9::Calculate()
{
    return 0;
}

bool TaxData_Sch9::isAssociatedWithBN()
{
    return false;
}
