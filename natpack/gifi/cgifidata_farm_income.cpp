/*
 * Builds a farm income statement whose two field tables are each expanded twice, once to construct
 * the members and once to register them.
 */
#include "gifi/cgifidata_farm_income.h"

CGIFIData_Farm_Income::CGIFIData_Farm_Income(ENUMTYPE_GIFI type)
    : CTaxDataBase01(type) CGIFIDATA_FARM_INCOME_TEXTS(QV_FIELD_INIT)
    , seqNo(0) CGIFIDATA_FARM_INCOME_AMOUNTS(QV_FIELD_INIT)
{
    CGIFIDATA_FARM_INCOME_TEXTS(QV_FIELD_REGISTER)
    CGIFIDATA_FARM_INCOME_AMOUNTS(QV_FIELD_REGISTER)
}

CGIFIData_Farm_Income::~CGIFIData_Farm_Income() = default;

int CGIFIData_Farm_Income::Calculate()
{
    return 0;
}
