/*
 * Constructs form 51, which adds no fields to its base.
 */
#include "sch91/taxdata_sch91.h"

TaxData_Sch91::TaxData_Sch91()
    : CTaxDataBase01(ENUMTYPE_FORM(51))
{
}

TaxData_Sch91::~TaxData_Sch91() = default;

int TaxData_Sch91::Calculate()
{
    return 0;
}
