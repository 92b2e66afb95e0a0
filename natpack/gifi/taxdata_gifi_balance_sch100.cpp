/*
 * Sets up a balance sheet of the given GIFI type, with one field table driving both the
 * construction and the registration of its fields.
 */
#include "gifi/taxdata_gifi_balance_sch100.h"

TaxData_GIFI_Balance_Sch100::TaxData_GIFI_Balance_Sch100(ENUMTYPE_GIFI type)
    : CTaxDataBase01(type) TAXDATA_GIFI_BALANCE_SCH100_FIELDS(QV_FIELD_INIT)
{
    TAXDATA_GIFI_BALANCE_SCH100_FIELDS(QV_FIELD_REGISTER)
}

TaxData_GIFI_Balance_Sch100::~TaxData_GIFI_Balance_Sch100() = default;

int TaxData_GIFI_Balance_Sch100::CalculateBeforeF3680()
{
    return 0;
}

int TaxData_GIFI_Balance_Sch100::CalculateFinal()
{
    return 0;
}
