/*
 * Sets up form 47 from its field table and looks up a corporation's allocated limit by business
 * number through two parallel tables of member pointers.
 */
#include "sch49/taxdata_sch49.h"

namespace {

#define SCH49_BUSINESS_NUMBER(unused, n) &TaxData_Sch49::fld_BN_##n,
#define SCH49_LIMIT_ALLOCATED(unused, n) &TaxData_Sch49::fld_ExpLimitAlloc_##n,

// Both tables expand the same row list, so one index means the same row in each;
// GetExpenditureLimit relies on this pairing.
CStringField TaxData_Sch49::*const kBusinessNumbers[] = {QV_ROWS_1_20(SCH49_BUSINESS_NUMBER, ~)};
CFloatField TaxData_Sch49::*const kLimitsAllocated[] = {QV_ROWS_1_20(SCH49_LIMIT_ALLOCATED, ~)};

} // namespace

TaxData_Sch49::TaxData_Sch49()
    : CTaxDataBase01(ENUMTYPE_FORM(47)) TAXDATA_SCH49_FIELDS(QV_FIELD_INIT)
{
    TAXDATA_SCH49_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch49::~TaxData_Sch49() = default;

int TaxData_Sch49::Calculate()
{
    return 0;
}

bool TaxData_Sch49::isAssociatedWithBN()
{
    return false;
}

double TaxData_Sch49::GetExpenditureLimit(const CString &bn)
{
    return amountOfRowNoCase(*this, kBusinessNumbers, kLimitsAllocated, bn);
}
