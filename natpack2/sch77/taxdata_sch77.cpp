/*
 * Registers the partnership, credit and recapture amounts under their member names; Calculate
 * returns 0 and changes none.
 */
#include "sch77/taxdata_sch77.h"

TaxData_Sch77::TaxData_Sch77()
    : CTaxDataBase01(ENUMTYPE_FORM(241))
{
    registerField(fld_160, "fld_160");
    registerField(fld_165, "fld_165");
    registerField(fld_550, "fld_550");
}

TaxData_Sch77::~TaxData_Sch77() = default;

int TaxData_Sch77::Calculate()
{
    return 0;
}
