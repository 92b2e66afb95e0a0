/*
 * Registers the credit, labour addition and tax fields under their member names; Calculate returns
 * 0 and changes none.
 */
#include "sch78/taxdata_sch78.h"

TaxData_Sch78::TaxData_Sch78()
    : CTaxDataBase01(ENUMTYPE_FORM(235))
{
    registerField(fld_AmountA, "fld_AmountA");
    registerField(fld_330, "fld_330");
    registerField(fld_line_K, "fld_line_K");
}

TaxData_Sch78::~TaxData_Sch78() = default;

int TaxData_Sch78::Calculate()
{
    return 0;
}
