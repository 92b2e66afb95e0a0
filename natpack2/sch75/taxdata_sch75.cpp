/*
 * Registers the credit, recapture and labour fields under their member names; Calculate returns 0
 * and changes none.
 */
#include "sch75/taxdata_sch75.h"

TaxData_Sch75::TaxData_Sch75()
    : CTaxDataBase01(ENUMTYPE_FORM(234))
{
    registerField(fld_165, "fld_165");
    registerField(fld_245, "fld_245");
    registerField(fld_430, "fld_430");
}

TaxData_Sch75::~TaxData_Sch75() = default;

int TaxData_Sch75::Calculate()
{
    return 0;
}
