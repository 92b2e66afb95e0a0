/*
 * Sets up form 232 and registers its single amount, fld_line_G, by name.
 */
#include "sch56/taxdata_sch56.h"

TaxData_Sch56::TaxData_Sch56()
    : CTaxDataBase01(ENUMTYPE_FORM(232))
{
    registerField(fld_line_G, "fld_line_G");
}

TaxData_Sch56::~TaxData_Sch56() = default;

int TaxData_Sch56::Calculate()
{
    return 0;
}
