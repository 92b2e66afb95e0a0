/*
 * Builds form 3 by expanding one field table twice, to initialise and then register.
 */
#include "sch2/taxdata_sch2.h"

TaxData_Sch2::TaxData_Sch2()
    : CTaxDataBase01(ENUMTYPE_FORM(3)) TAXDATA_SCH2_FIELDS(QV_FIELD_INIT)
    , m_dNetIncome(0.0)
{
    TAXDATA_SCH2_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch2::~TaxData_Sch2() = default;

int TaxData_Sch2::Calculate()
{
    return 0;
}
