/*
 * Constructs form 52, which adds no fields to its base.
 */
#include "sch97/taxdata_sch97.h"

TaxData_Sch97::TaxData_Sch97()
    : CTaxDataBase01(ENUMTYPE_FORM(52))
{
}

TaxData_Sch97::~TaxData_Sch97() = default;

int TaxData_Sch97::Calculate()
{
    return 0;
}
