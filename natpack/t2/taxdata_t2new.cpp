#include "t2/taxdata_t2new.h"

#include "core/dates.h"
#include "core/rounding.h"
#include "forms/formcalc.h"

#include <cmath>

namespace {

// The same day a year later; 29 February goes to 1 March, so that a year
// counted from it still ends on the last day of February.
QDate oneYearAfter(const QDate &date)
{
    const QDate same(date.year() + 1, date.month(), date.day());
    return same.isValid() ? same : QDate(date.year() + 1, 3, 1);
}

} // namespace

TaxData_T2New::TaxData_T2New()
    : CTaxData_Form(FORM_KIND_FORM, 1) TAXDATA_T2NEW_FIELDS(QV_FIELD_INIT)
    , m_noRefundableInvTax(false)
    , m_gifiNetIncome(0.0)
    , m_abatementIncome(0.0)
    , m_gifiBalanceSheetCount(0)
    , m_gifiOpeningBalanceCount(0)
    , m_gifiTotalRevenue(0.0)
    , m_gifiTotalAssets(0.0)
    , m_gifiNetIncomeAfterTax(0.0)
    , m_hasT183Corp(false)
{
    TAXDATA_T2NEW_FIELDS(QV_FIELD_REGISTER)
}

TaxData_T2New::~TaxData_T2New() = default;

double TaxData_T2New::toFunctionalCurrency(double dollars) const
{
    return div(dollars, fld_ExchgRate.m_value, dollars);
}

void TaxData_T2New::ChangeToNewYearData(const STRUCT_IMPORT_LASTYEAR_PARAM &param)
{
    // Last year's filing result must not make the new return look filed.
    fld_FileStatus.m_value = -1;
    fld_FileDate.m_value.Empty();
    fld_ConfirmCode.m_value.Empty();

    const QDate start = fld_StartDate.m_date;
    const QDate end = fld_EndDate.m_date;
    CTaxData_Form::ChangeToNewYearData(param);

    if (param.bNotChangeTYE) {
        fld_StartDate.m_date = start;
        fld_EndDate.m_date = end;
    } else if (end.isValid()) {
        // The new year follows the old one without a gap, whatever its length.
        fld_StartDate.m_date = end.addDays(1);
        fld_EndDate.m_date = oneYearAfter(fld_StartDate.m_date).addDays(-1);
    } else {
        fld_StartDate.m_date = start.isValid() ? oneYearAfter(start) : QDate();
        fld_EndDate.m_date = QDate();
    }
}

int TaxData_T2New::GetFormDataByFieldNum(int, CString &, double *)
{
    return -1;
}

void TaxData_T2New::setCIFStatus(int status, const CString &fileDate, const CString &confirmation)
{
    fld_FileDate.m_value = fileDate;
    // A failed attempt after a recorded success keeps that success.
    if (status == 1 || fld_FileStatus.m_value <= 0) {
        fld_FileStatus.m_value = status;
        fld_ConfirmCode.m_value = confirmation;
        GetCurTime(fld_FileDate.m_value);
    }
}

void TaxData_T2New::getFullBN(CString &bn)
{
    bn = fld_BN1.m_value + CString("RC") + fld_BN2.m_value;
}

bool TaxData_T2New::isTaxExempted()
{
    const int answer = fld_TaxExemptSection149.m_value;
    return answer >= 0 && answer <= 2;
}

bool TaxData_T2New::isCCPC()
{
    return fld_CorpType.m_value == 0;
}

bool TaxData_T2New::claimedCCPCRelatedEntry()
{
    return std::fabs(fld_430.m_value) >= 0.009 || fld_Line896.m_value == 0;
}

int TaxData_T2New::CalculateBeforeLine400()
{
    fld_Line325 = 3.5 * fld_Line724.m_value;
    fld_TotalFromLine311To350 =
        sumOf({&fld_CharityDonation, &fld_CulturalGift, &fld_EcoGift, &fld_Line320, &fld_Line325, &fld_NonCapitalLoss,
               &fld_NetCapitalLoss, &fld_RestrictedFarmLoss, &fld_FarmLoss, &fld_LimitedPartnerLoss, &fld_Line336,
               &fld_Line340, &fld_Line350, &fld_Line352});
    fld_LineCPage2 = fld_NetInc.m_value - fld_TotalFromLine311To350.m_value;
    floorAtZero(fld_LineCPage2);
    if (isTaxExempted()) {
        fld_TaxableInc = 0.0;
    } else {
        fld_TaxableInc = fld_LineCPage2.m_value + fld_Line355.m_value;
        floorAtZero(fld_TaxableInc);
    }

    fld_NumDaysTaxYear = double(GetDaysBetween(fld_StartDate.m_date, fld_EndDate.m_date));
    for (CFloatField *copy :
         {&fld_NumDaysTaxYearPage8, &fld_NumDaysTaxYearPage7, &fld_NumDaysTaxYearPage6, &fld_NumDaysTaxYearPage5})
        *copy = fld_NumDaysTaxYear.m_value;
    return 0;
}

int TaxData_T2New::CalculateBeforeLine410()
{
    if (!fld_Line405_overwrite.m_value)
        fld_Line405 =
            fld_TaxableInc.m_value - (4 * fld_Line636.m_value + 100 * fld_Line632.m_value / 28);
    floorAtZero(fld_Line405);
    fld_BusinessLimitTotal.m_value = toFunctionalCurrency(500000.0);
    return 0;
}

int TaxData_T2New::CalculateBeforeLine415()
{
    return 0;
}

int TaxData_T2New::CalculateBeforePage5()
{
    return 0;
}

int TaxData_T2New::CalculateBeforeSummary()
{
    return 0;
}

int TaxData_T2New::CalculateDivRefund()
{
    return 0;
}

int TaxData_T2New::CalculateBeforeProvTax()
{
    fld_TotalFedTax = sumOf({&fld_Line700, &fld_Line705, &fld_Line710, &fld_Line712, &fld_Line716, &fld_Line720,
                             &fld_Line724, &fld_Line725, &fld_Line726, &fld_Line727, &fld_Line728});
    return 0;
}

int TaxData_T2New::CalculateFinal()
{
    fld_Line770 = fld_TotalFedTax.m_value + fld_Line760.m_value;
    fld_Line840AsFuncCurrency.m_value = toFunctionalCurrency(fld_Line840.m_value);
    // Line 801 is information only: it is no credit.
    fld_Line890 = sumOf({&fld_Line780, &fld_Line784, &fld_Line788, &fld_Line792, &fld_Line795, &fld_Line796,
                         &fld_Line797, &fld_Line798, &fld_Line800, &fld_Line808, &fld_Line812,
                         &fld_Line840AsFuncCurrency});

    const double difference = fld_Line770.m_value - fld_Line890.m_value;
    if (difference <= -0.009) {
        fld_Refund.m_value = -difference;
        fld_Balance.m_value = 0.0;
    } else {
        fld_Refund = 0.0;
        fld_Balance.m_value = difference;
    }
    if (!isCCPC())
        fld_Line896.m_value = -1;
    return 0;
}
