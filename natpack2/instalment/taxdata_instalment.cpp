/*
 * Sets up a form object with number 237 and registers no fields.
 */
#include "instalment/taxdata_instalment.h"

TaxData_Instalment::TaxData_Instalment()
    : CTaxDataBase01(ENUMTYPE_FORM(237))
{
}

TaxData_Instalment::~TaxData_Instalment() = default;
