/*
 * Registers the Schedule 68 fields in declaration order, each under its member name; Calculate
 * returns 0 and leaves them, fld_300 included, as they were.
 */
#include "sch68/taxdata_sch68.h"

TaxData_Sch68::TaxData_Sch68()
    : CTaxDataBase01(ENUMTYPE_FORM(222))
{
    registerField(fld_010, "fld_010");
    registerField(fld_CorpName_1, "fld_CorpName_1");
    registerField(fld_CorpBN_1, "fld_CorpBN_1");
    registerField(fld_250, "fld_250");
    registerField(fld_daysAfter220407, "fld_daysAfter220407");
    registerField(fld_daysInTY, "fld_daysInTY");
    registerField(fld_300, "fld_300");
}

TaxData_Sch68::~TaxData_Sch68() = default;

int TaxData_Sch68::Calculate()
{
    return 0;
}
