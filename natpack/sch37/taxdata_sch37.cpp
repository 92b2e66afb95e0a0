/*
 * Sets up form 39, which registers no fields of its own.
 */
#include "sch37/taxdata_sch37.h"

TaxData_Sch37::TaxData_Sch37()
    : CTaxDataBase01(ENUMTYPE_FORM(39))
{
}

TaxData_Sch37::~TaxData_Sch37() = default;
