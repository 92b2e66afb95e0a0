/*
 * Sets up a non-farm income statement of the given GIFI type, constructing and registering its
 * fields from one shared table.
 */
#include "gifi/taxdata_gifi_income_nonfarm.h"

TaxData_GIFI_Income_NonFarm::TaxData_GIFI_Income_NonFarm(ENUMTYPE_GIFI type)
    : CTaxDataBase01(type)
    , seqNo(0) TAXDATA_GIFI_INCOME_NONFARM_FIELDS(QV_FIELD_INIT)
{
    TAXDATA_GIFI_INCOME_NONFARM_FIELDS(QV_FIELD_REGISTER)
}

TaxData_GIFI_Income_NonFarm::~TaxData_GIFI_Income_NonFarm() = default;

int TaxData_GIFI_Income_NonFarm::Calculate()
{
    return 0;
}
