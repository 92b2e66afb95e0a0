#include "sch5/taxdata_sch5.h"

#include "core/rounding.h"
#include "forms/codetables.h"

#include <cmath>

namespace {

// The fields of one Part 1 row and the province code of its jurisdiction.
struct Part1Row {
    CBoolField TaxData_Sch5::*yes;
    CFloatField TaxData_Sch5::*colB;
    CFloatField TaxData_Sch5::*colC;
    CFloatField TaxData_Sch5::*colD;
    CFloatField TaxData_Sch5::*colE;
    CFloatField TaxData_Sch5::*colF;
    int province;
};

#define SCH5_PART1_ENTRY(unused, code, province)                                                           \
    {&TaxData_Sch5::fld_##code##_Yes, &TaxData_Sch5::fld_##code##_colB, &TaxData_Sch5::fld_##code##_colC,  \
     &TaxData_Sch5::fld_##code##_colD, &TaxData_Sch5::fld_##code##_colE, &TaxData_Sch5::fld_##code##_colF, \
     province},

const Part1Row kPart1Rows[] = {TAXDATA_SCH5_JURISDICTIONS(SCH5_PART1_ENTRY, ~)};

// The outside-Canada row closes the table; the others are Canadian.
const int kCanadianRows = int(sizeof kPart1Rows / sizeof kPart1Rows[0]) - 1;

bool isPresent(double amount)
{
    return std::fabs(amount) >= 0.009;
}

// Business types by id in the business-type table.
enum { BUSITYPE_403 = 2, BUSITYPE_404 = 3, BUSITYPE_405 = 4, BUSITYPE_410 = 10, BUSITYPE_404_1 = 14 };

// Columns C and E are the shares of taxable income by columns B and D; F
// weighs E by revenueWeight against C. A zero total takes the other column.
void allocateByBothMeasures(TaxData_Sch5 &s5, int revenueWeight)
{
    const double income = s5.fld_taxinc.m_value;
    const double totalB = s5.fld_colG.m_value;
    const double totalD = s5.fld_colH.m_value;
    for (const Part1Row &row : kPart1Rows) {
        s5.*row.colC = div((s5.*row.colB).m_value, totalB, 0.0) * income;
        s5.*row.colE = div((s5.*row.colD).m_value, totalD, 0.0) * income;
    }
    for (const Part1Row &row : kPart1Rows) {
        const double c = (s5.*row.colC).m_value;
        const double e = (s5.*row.colE).m_value;
        if (!isPresent(totalB))
            s5.*row.colF = e;
        else if (!isPresent(totalD))
            s5.*row.colF = c;
        else
            s5.*row.colF = (c + revenueWeight * e) / (revenueWeight + 1);
    }
}

// Insurance, trust and loan corporations allocate by column D alone; column C
// keeps what it holds.
void allocateByRevenueOnly(TaxData_Sch5 &s5)
{
    for (const Part1Row &row : kPart1Rows) {
        s5.*row.colE = div((s5.*row.colD).m_value, s5.fld_colH.m_value, 0.0) * s5.fld_taxinc.m_value;
        s5.*row.colF = (s5.*row.colE).m_value;
    }
}

void allocateByType(TaxData_Sch5 &s5, int businessType)
{
    switch (businessType) {
    case BUSITYPE_403:
    case BUSITYPE_405:
        allocateByRevenueOnly(s5);
        break;
    case BUSITYPE_404:
    case BUSITYPE_404_1:
        allocateByBothMeasures(s5, 2);
        break;
    case BUSITYPE_410:
        // Ship operators enter columns C, E and F themselves.
        break;
    default:
        allocateByBothMeasures(s5, 1);
        break;
    }
}

// Ticks each row with an allocation measure; the one row's province, 16 for
// several rows, 0 for none.
int resolveJurisdiction(TaxData_Sch5 &s5)
{
    int count = 0;
    int province = 0;
    for (const Part1Row &row : kPart1Rows) {
        const bool counts = isPresent((s5.*row.colB).m_value) || isPresent((s5.*row.colD).m_value);
        (s5.*row.yes).m_value = counts ? 1 : 0;
        if (counts) {
            ++count;
            province = row.province;
        }
    }
    if (count > 1)
        return PROVINCE_MULTIPLE;
    return count == 1 ? province : PROVINCE_NONE;
}

} // namespace

TaxData_Sch5::TaxData_Sch5()
    : CTaxDataBase01(ENUMTYPE_FORM(6))
    , m_jurisdiction(0) TAXDATA_SCH5_FIELDS(QV_FIELD_INIT)
    , m_foodCreditNS(0.0)
    , m_foodCreditON(0.0)
    , m_foodCreditBC(0.0)
{
    TAXDATA_SCH5_FIELDS(QV_FIELD_REGISTER)
}

TaxData_Sch5::~TaxData_Sch5() = default;

int TaxData_Sch5::Calculate_Step0()
{
    fld_255.m_value = 0.0;
    return 0;
}

int TaxData_Sch5::Calculate_Step1()
{
    const char *code = getBusiTypeStr(fld_iRegulationType.m_value);
    fld_RegulationType.m_value = CString(code);
    fld_iRegulationType.m_secondName = code;

    double totalB = 0.0;
    double totalD = 0.0;
    for (const Part1Row &row : kPart1Rows) {
        totalB += (this->*row.colB).m_value;
        totalD += (this->*row.colD).m_value;
    }
    fld_colG = totalB;
    fld_colH = totalD;

    allocateByType(*this, fld_iRegulationType.m_value);
    m_jurisdiction = resolveJurisdiction(*this);
    return 0;
}

int TaxData_Sch5::Calculate_Step10()
{
    return 0;
}

int TaxData_Sch5::Calculate_StepB4RefundableCredit()
{
    return 0;
}

int TaxData_Sch5::Calculate_StepLast()
{
    return 0;
}

double TaxData_Sch5::getDomesticInc()
{
    double sum = 0.0;
    for (int i = 0; i < kCanadianRows; ++i)
        sum += (this->*kPart1Rows[i].colF).m_value;
    return sum > fld_taxinc.m_value ? fld_taxinc.m_value : sum;
}

bool TaxData_Sch5::shouldClaimT2Line205()
{
    return false;
}

bool TaxData_Sch5::isProvInvolvedIfT2SpecifiesMultiJuri(ENUMTYPE_PROVINCE province)
{
    if (province < PROVINCE_AB || province > PROVINCE_YT)
        return false;
    for (const Part1Row &row : kPart1Rows)
        if (row.province == province)
            return (this->*row.yes).m_value != 0;
    return false;
}
