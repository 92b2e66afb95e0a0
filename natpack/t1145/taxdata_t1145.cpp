/*
 * Ties the T1145 form number to the base class; no fields.
 */
#include "t1145/taxdata_t1145.h"

TaxData_T1145::TaxData_T1145()
    : CTaxDataBase01(ENUMTYPE_FORM(165))
{
}

TaxData_T1145::~TaxData_T1145() = default;

int TaxData_T1145::Calculate()
{
    return 0;
}
