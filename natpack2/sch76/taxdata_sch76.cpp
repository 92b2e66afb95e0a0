/*
 * Registers the credit and its recapture under their member names; Calculate returns 0 and changes
 * neither.
 */
#include "sch76/taxdata_sch76.h"

TaxData_Sch76::TaxData_Sch76()
    : CTaxDataBase01(ENUMTYPE_FORM(236))
{
    registerField(fld_155, "fld_155");
    registerField(fld_245, "fld_245");
}

TaxData_Sch76::~TaxData_Sch76() = default;

int TaxData_Sch76::Calculate()
{
    return 0;
}
