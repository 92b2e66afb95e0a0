/*
 * Sets up form 239 and registers three amounts by name; their starting values come from the
 * initialisers in the class.
 */
#include "sch130/taxdata_sch130.h"

TaxData_SCH130::TaxData_SCH130()
    : CTaxDataBase01(ENUMTYPE_FORM(239))
{
    registerField(fld_part2L_lineB, "fld_part2L_lineB");
    registerField(fld_158, "fld_158");
    registerField(fld_part2O_totalA, "fld_part2O_totalA");
}

TaxData_SCH130::~TaxData_SCH130() = default;

int TaxData_SCH130::Calculate()
{
    return 0;
}
