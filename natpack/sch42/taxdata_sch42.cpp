/*
 * Sets up form 42 and its three registered amounts, which are calculated in two stages,
 * CalculateToLineA before CalculateToEnd, with Schedule 38 between them.
 */
#include "sch42/taxdata_sch42.h"

TaxData_Sch42::TaxData_Sch42()
    : CTaxDataBase01(ENUMTYPE_FORM(42))
    , fld_A(0.0, 0)
    , fld_600(0.0, 600)
    , fld_820(0.0, 820)
{
    registerField(fld_A, "fld_A");
    registerField(fld_600, "fld_600");
    registerField(fld_820, "fld_820");
}

TaxData_Sch42::~TaxData_Sch42() = default;

int TaxData_Sch42::CalculateToLineA()
{
    return 0;
}

int TaxData_Sch42::CalculateToEnd()
{
    return 0;
}
