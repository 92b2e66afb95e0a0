/*
 * Sets up form 5 by expanding one field table for both construction and registration.
 */
#include "sch4/taxdata_sch4.h"

// No comma precedes the table, so QV_FIELD_INIT must supply it. line130_income_limit is outside
// the table and not registered.
TaxData_Sch4::TaxData_Sch4()
    : CTaxDataBase01(ENUMTYPE_FORM(5)) TAXDATA_SCH4_FIELDS(QV_FIELD_INIT)
    , line130_income_limit(0.0)
{
    TAXDATA_SCH4_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch4::~TaxData_Sch4() = default;

int TaxData_Sch4::CalculateListedPersonalPropertyLoss()
{
    return 0;
}

int TaxData_Sch4::CalculateLimitedPartnershipLoss()
{
    return 0;
}

int TaxData_Sch4::CalculateRestrictedFarmLoss()
{
    return 0;
}

int TaxData_Sch4::Calculate01()
{
    return 0;
}
