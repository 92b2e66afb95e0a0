/*
 * Gives the provincial managers their neutral defaults and works out how much of a return's
 * taxable income falls to one province. The amount comes from the T2 when a single jurisdiction
 * applies, and from the province's Schedule 5 row when there are several.
 */
#include "provmgr/cprovincialtaxmanager.h"

#include "core/fields.h"
#include "forms/taxdataform.h"
#include "sch5/taxdata_sch5.h"
#include "t2/taxdata_t2new.h"


namespace {

// Schedule 5 Part 1 rows by province code, in the schedule's order.
struct JurisdictionRow {
    ENUMTYPE_PROVINCE province;
    CBoolField TaxData_Sch5::*establishment;
    CFloatField TaxData_Sch5::*allocation;
};

// Pastes the code into two member names, so a code nnn gives fld_nnn_Yes and fld_nnn_colF; the
// first parameter is ignored.
#define SCH5_JURISDICTION_ROW(X, code, province) \
    {ENUMTYPE_PROVINCE(province), &TaxData_Sch5::fld_##code##_Yes, &TaxData_Sch5::fld_##code##_colF},

const JurisdictionRow kSch5Rows[] = {TAXDATA_SCH5_JURISDICTIONS(SCH5_JURISDICTION_ROW, _)};

#undef SCH5_JURISDICTION_ROW

} // namespace

CProvincialTaxManager::CProvincialTaxManager(ENUMTYPE_PROVINCE province)
    : m_province(province)
{
}

CProvincialTaxManager::~CProvincialTaxManager() = default;

int CProvincialTaxManager::CalculateBefore_S5StepLast(const StruT2FedDataCluster &)
{
    return 0;
}

bool CProvincialTaxManager::AnyMsgBeforeNetfile(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *,
                                                std::list<CString> &)
{
    return true;
}

double CProvincialTaxManager::getProvTaxIncomeInvolved(TaxData_T2New *t2, TaxData_Sch5 *sch5,
                                                       ENUMTYPE_PROVINCE province, bool &involved)
{
    // Set first, so that the early returns below leave a defined answer.
    involved = false;
    if (!t2)
        return 0.0;
    const int jurisdiction = t2->fld_Line750.m_value;
    // A single jurisdiction takes the whole taxable income, and Schedule 5 may then be null.
    if (jurisdiction == province) {
        involved = true;
        return t2->fld_TaxableInc.m_value;
    }
    if (jurisdiction != PROVINCE_MULTIPLE || !sch5)
        return 0.0;
    for (const JurisdictionRow &row : kSch5Rows) {
        if (row.province != province)
            continue;
        // Flag and amount are read separately, so an amount can come back with involved false.
        involved = (sch5->*row.establishment).m_value != 0;
        return (sch5->*row.allocation).m_value;
    }
    return 0.0;
}

double CProvincialTaxManager::getProvTaxIncome(TaxData_T2New *t2, TaxData_Sch5 *sch5,
                                               ENUMTYPE_PROVINCE province)
{
    bool involved = false;
    return getProvTaxIncomeInvolved(t2, sch5, province, involved);
}
