/*
 * Builds form 12 from its field table, with the day count at 0 and the CCPC flag false.
 */
#include "sch8/taxdata_sch8.h"

TaxData_Sch8::TaxData_Sch8()
    : CTaxDataBase01(ENUMTYPE_FORM(12)) TAXDATA_SCH8_FIELDS(QV_FIELD_INIT)
    , m_nDaysInTaxYear(0)
    , m_bIsCCPC(false)
{
    TAXDATA_SCH8_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch8::~TaxData_Sch8() = default;

int TaxData_Sch8::Calculate()
{
    return 0;
}
