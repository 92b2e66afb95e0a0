/*
 * Registers the one amount, fld_704, under its member name.
 */
#include "t1263/taxdata_t1263.h"

TaxData_T1263::TaxData_T1263()
    : CTaxDataBase01(ENUMTYPE_FORM(177))
{
    registerField(fld_704, "fld_704");
}

TaxData_T1263::~TaxData_T1263() = default;

int TaxData_T1263::Calculate()
{
    return 0;
}
