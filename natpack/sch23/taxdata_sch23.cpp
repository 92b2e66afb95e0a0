/*
 * Looks up associated corporations by business number through two parallel tables of member
 * pointers, one entry per row.
 */
#include "sch23/taxdata_sch23.h"

namespace {

#define SCH23_BUSINESS_NUMBER(unused, n) &TaxData_Sch23::fld_BusiNumber_##n,
#define SCH23_LIMIT_AFTER(unused, n) &TaxData_Sch23::fld_LimitAfter_##n,

// Index 0 is row 1; both tables must keep the same row order.
CStringField TaxData_Sch23::*const kBusinessNumbers[] = {QV_ROWS_1_100(SCH23_BUSINESS_NUMBER, ~)};
CFloatField TaxData_Sch23::*const kLimitsAfter[] = {QV_ROWS_1_100(SCH23_LIMIT_AFTER, ~)};

} // namespace

TaxData_Sch23::TaxData_Sch23()
    : CTaxDataBase01(ENUMTYPE_FORM(30)) TAXDATA_SCH23_FIELDS(QV_FIELD_INIT)
{
    TAXDATA_SCH23_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch23::~TaxData_Sch23() = default;

int TaxData_Sch23::Calculate()
{
    return 0;
}

double TaxData_Sch23::GetBusinessLimit(const CString &bn)
{
    return amountOfRowNoCase(*this, kBusinessNumbers, kLimitsAfter, bn);
}

// Tells a missing row from one whose limit is 0, which GetBusinessLimit cannot.
bool TaxData_Sch23::hasEntryForBN(const CString &bn)
{
    // Index 0 is a valid match, hence the comparison with >= 0.
    return findRowNoCase(*this, kBusinessNumbers, bn) >= 0;
}
