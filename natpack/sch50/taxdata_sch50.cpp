/*
 * Sets up form 8 from its field table, directly on CTaxData_Form, with its own identification
 * fields.
 */
#include "sch50/taxdata_sch50.h"

TaxData_Sch50::TaxData_Sch50()
    : CTaxData_Form(FORM_KIND_FORM, 8) TAXDATA_SCH50_FIELDS(QV_FIELD_INIT)
{
    TAXDATA_SCH50_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch50::~TaxData_Sch50() = default;

int TaxData_Sch50::Calculate()
{
    return 0;
}
