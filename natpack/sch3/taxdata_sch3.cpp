/*
 * Builds form 4 by expanding one field table twice, to initialise and then register.
 */
#include "sch3/taxdata_sch3.h"

TaxData_Sch3::TaxData_Sch3()
    : CTaxDataBase01(ENUMTYPE_FORM(4)) TAXDATA_SCH3_FIELDS(QV_FIELD_INIT)
    , noPartIVTax(false)
{
    TAXDATA_SCH3_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch3::~TaxData_Sch3() = default;

int TaxData_Sch3::Calculate()
{
    return 0;
}
