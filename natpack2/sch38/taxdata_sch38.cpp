/*
 * Sets up form 40 and registers its seven amount fields by name. The plain integer daysInTaxYear
 * is not registered, so it stays outside that set.
 */
#include "sch38/taxdata_sch38.h"

TaxData_Sch38::TaxData_Sch38()
    : CTaxDataBase01(ENUMTYPE_FORM(40))
{
    registerField(fld_840, "fld_840");
    registerField(fld_845, "fld_845");
    registerField(fld_BalUnusedPart1TC, "fld_BalUnusedPart1TC");
    registerField(fld_888, "fld_888");
    registerField(fld_890, "fld_890");
    registerField(fld_Line700T2, "fld_Line700T2");
    registerField(fld_870, "fld_870");
}

TaxData_Sch38::~TaxData_Sch38() = default;

int TaxData_Sch38::Calculate()
{
    return 0;
}
