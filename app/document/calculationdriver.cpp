// The whole-return calculation: every form's own steps in one fixed order,
// the values carried between the forms, the provincial managers' passes and
// two passes over the return so that forward references settle.
#include "document/individualtaxdata.h"

#include "core/dates.h"
#include "document/documenthost.h"
#include "document/formvisitors.h"
#include "document/returnsteps_p.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace returnsteps;

// What the steps of one pass share. Held for one pass only: the next pass
// finds every form again.
struct Pass {
    Pass(IndividualTaxData &document, TaxData_T2New &t2Return)
        : doc(document)
        , t2(t2Return)
    {
    }

    // References, so a Pass must not outlive the document or its T2; CalculateForms keeps it on
    // the stack for the length of one pass.
    IndividualTaxData &doc;
    TaxData_T2New &t2;
    // Both are filled by CalculateForms before the first step runs; steps 16, 21, 33, 42, 51 and
    // 55 copy them into the forms.
    CString bn;
    CString name;
    // Stays 0 until step 13 works it out; steps 42 and 56 read it later, so they cannot move ahead
    // of step 13.
    int days = 0;
    // The GIFI income statements' sums of step 7, read by step 14.
    CGIFIIncomeSumObj income;
    // Null until step 7, and after it too when no summary is found, so readers test it or go
    // through the two helpers below. Nothing here deletes it.
    CGIFIData_SummaryIncome *summary = nullptr;
    // Step 20's sum over the T1263 forms, which step 21 offers to the T661.
    double t1263Total = 0.0;
    // Working value of steps 30 and 31: it starts as net income, and Schedule 7 and then Schedule
    // 16 replace it when they are in the return.
    double abi = 0.0;

    template <typename Form>
    Form *get(int formType)
    {
        // Searches the document again at each call, so a form added in mid-pass is seen by the
        // next call but not through a pointer taken earlier. Callers must allow for null.
        return doc.form<Form>(ENUMTYPE_FORM(formType));
    }
};

// The summary's result after step 7 has calculated it. Before step 7, or without a summary, the
// answer is 0 and not an error.
double summaryNetIncome(const Pass &p)
{
    return p.summary ? p.summary->fld_9999.m_value : 0.0;
}

// The amount that steps 9 and 26 take off the net income: with 120 in fld_9999 and 20 in fld_9998
// they both arrive at 100.
double summaryOtherComprehensive(const Pass &p)
{
    return p.summary ? p.summary->fld_9998.m_value : 0.0;
}

// ------------------------------------------------ preparation and GIFI

void calculateStatements(Pass &p)
{
    // Steps 2 to 10 bring the notes, slips and GIFI schedules up to date first, because the tax
    // schedules that follow start from the sums left in p.income and p.summary.
    IndividualTaxData &doc = p.doc;
    TaxData_T2New &t2 = p.t2;

    // 2
    t2.m_approvalCode = hostText(documentHost().softwareCode);

    // 3: no form is reset; a pass starts from the stored values.
    for (const STRUCT_TAXNOTE_ENTRY &note : qAsConst(doc.m_noteList))
        if (note.data)
            note.data->Calculate02();
    // An entry may have no data, hence the test in each of these loops.
    for (STRUCT_SLIP_ENTRY *slip : qAsConst(doc.m_slipList))
        if (slip->data) {
            // Correction comes before calculation, so that the slip's results rest on the
            // corrected entries.
            slip->data->ValidateAndCorrect();
            slip->data->Calculate02();
        }
    for (STRUCT_GIFI_ENTRY *entry : qAsConst(doc.m_gifiList))
        if (entry->data)
            entry->data->ValidateAndCorrect();
    // The forms are only validated here. Their calculation waits for the numbered steps, since
    // they read each other's results and the order of this list is not the order they need.
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(doc.m_formList))
        if (entry->data)
            entry->data->ValidateAndCorrect();

    // 4
    CT2FormSetBasicInfoObj formInfo;
    // The visitors are handed the T2 as their source. This runs before the schedules are
    // calculated, so the basic information is in place when they read it.
    doc.EnumTaxForms(formInfo, &t2);
    CT2GIFISetBasicInfoObj gifiInfo;
    doc.EnumGIFISchedules(gifiInfo, &t2);

    // 5
    CCountBalanceGIFI100Obj sheets;
    // The visitor reports through the pointer, so the count starts at 0 to cover a return without
    // such schedules.
    int sheetCount = 0;
    doc.EnumGIFISchedules(sheets, &sheetCount);
    t2.m_gifiBalanceSheetCount = sheetCount;
    t2.m_gifiTotalAssets = sheets.m_totalAssets;
    CCountBalanceGIFI101Obj openingSheets;
    int openingCount = 0;
    doc.EnumGIFISchedules(openingSheets, &openingCount);
    t2.m_gifiOpeningBalanceCount = openingCount;

    // 6
    doc.CalculateInformationForms();

    // 7
    int statementNumber = 0;
    // The sums gather in the Pass itself. As CalculateForms builds a new Pass each time, the
    // second pass does not add to the sums of the first.
    doc.EnumGIFISchedules(p.income, &statementNumber);
    t2.m_gifiTotalRevenue = p.income.m_sum8299;
    // The cast gives null for a missing schedule and also for one of another class, so one null
    // test below covers both.
    auto *sheet = dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.FindGIFISchedule(GIFI_BALANCE, 0, true));
    auto *opening = dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.FindGIFISchedule(GIFI_BALANCE101, 0, false));
    // The balance sheet is calculated in two halves. This one runs before fld_3680 is known; step
    // 9 fills that field from the net income found below and then finishes the sheet.
    if (sheet)
        sheet->CalculateBeforeF3680();
    if (opening)
        opening->CalculateBeforeF3680();
    // Kept in the Pass because the helpers read it in later stages: step 9 for the balance sheet,
    // steps 25 and 26 for the income.
    p.summary = dynamic_cast<CGIFIData_SummaryIncome *>(doc.FindGIFISchedule(GIFI_SUMMARY_INCOME, 0, true));
    if (p.summary) {
        // Both inputs must be in place before Calculate, and fld_9999 may only be read after it.
        p.summary->fld_9970.m_value = p.income.m_sumNetIncome;
        p.summary->fld_9998.m_value = p.income.m_sumComprehensiveInc;
        p.summary->Calculate();
        t2.m_gifiNetIncomeAfterTax = p.summary->fld_9999.m_value;
    }

    // 8
    CCountIncomeGIFIObj statements;
    int statementCount = 0;
    doc.EnumGIFISchedules(statements, &statementCount);
    CSyncSummaryWithIncome syncSummary;
    // The summary is passed on only when exactly one income statement was counted. With none, or
    // with two or more, the visitor gets null, as no single statement corresponds to the summary.
    doc.EnumGIFISchedules(syncSummary, statementCount == 1 ? p.summary : nullptr);

    // 9
    if (sheet) {
        // Net income without other comprehensive income: 120 less 20 puts 100 in fld_3680.
        // CalculateFinal has to follow, since the first half ran without this amount.
        sheet->fld_3680 = summaryNetIncome(p) - summaryOtherComprehensive(p);
        sheet->CalculateFinal();
    }
    // Nothing is written to fld_3680 here: the income just worked out belongs to the current
    // year's sheet and not to the opening one.
    if (opening)
        opening->CalculateFinal();
    if (auto *prior =
            dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.FindGIFISchedule(GIFI_BALANCE_PRIORYEAR, 0, false))) {
        // Both halves can run back to back, because no amount from another schedule has to be put
        // in between them.
        prior->CalculateBeforeF3680();
        prior->CalculateFinal();
    }
    if (auto *prior = dynamic_cast<TaxData_GIFI_Income_NonFarm *>(
            doc.FindGIFISchedule(GIFI_NONFARM_INCOME_PRIORYEAR, 0, false)))
        prior->Calculate();

    // 10
    doc.CalculatePartnershipSchedules();
}

// ------------------------------------------ federal schedules before Sch. 1

void calculateBeforeSchedule1(Pass &p)
{
    // Steps 11 to 24 calculate the schedules whose results Schedule 1 gathers in step 25. Where
    // one of them needs a Schedule 1 amount in return, it gets the one left by the previous pass.
    TaxData_T2New &t2 = p.t2;

    // 11
    auto *sch4 = p.get<TaxData_Sch4>(FORM_SCH4);
    // Schedule 4 is calculated in pieces. These two losses come first, the restricted farm loss
    // follows in step 25, and Calculate01 waits for step 28, when the net income is known.
    if (sch4) {
        sch4->CalculateListedPersonalPropertyLoss();
        sch4->CalculateLimitedPartnershipLoss();
    }
    auto *sch13 = p.get<TaxData_Sch13>(FORM_SCH13);
    // Has to precede step 12, which takes the opening, transferred and closing totals of this
    // schedule into Schedule 6.
    if (sch13)
        sch13->Calculate();
    auto *sch15 = p.get<TaxData_Sch15>(FORM_SCH15);
    if (sch15)
        sch15->Calculate();

    // 12
    if (auto *sch6 = p.get<TaxData_Sch6>(FORM_SCH6)) {
        // Schedule 6 takes its amounts from Schedules 4 and 13 before it is calculated. An opening
        // total of 1000 and a transfer of 200 make 1200 in fld_Part8_880, while the closing total
        // goes to fld_Part8_885 by itself.
        sch6->fld_Part6_655.m_value = of(sch4, &TaxData_Sch4::fld_530);
        sch6->fld_Part8_880 = sch13 ? sch13->fld_TotalBegin + sch13->fld_TotalTransfer : 0.0;
        sch6->fld_Part8_885 = of(sch13, &TaxData_Sch13::fld_TotalEnd);
        sch6->Calculate();
    }

    // 13
    p.days = GetDaysBetween(t2.fld_StartDate.m_date, t2.fld_EndDate.m_date);
    if (auto *sch8 = p.get<TaxData_Sch8>(FORM_SCH8)) {
        // The length of the year and the CCPC status are plain inputs that have to be set before
        // Calculate; a change of the tax year's dates reaches the schedule this way.
        sch8->m_nDaysInTaxYear = p.days;
        sch8->m_bIsCCPC = t2.isCCPC();
        sch8->Calculate();
    }
    if (auto *sch10 = p.get<TaxData_Sch10>(FORM_SCH10)) {
        sch10->m_daysInTaxYear = p.days;
        sch10->Calculate();
    }

    // 14
    if (!p.doc.hasForm(FORM_SCH1) && p.doc.IsFormNeeded(FORM_SCH1))
        p.doc.FindForm(FORM_SCH1, 0, true);
    // Looked up after the test above, so that a Schedule 1 added there is filled in this same
    // pass.
    auto *sch1 = p.get<TaxData_Sch1>(FORM_SCH1);
    auto *t661 = p.get<TaxData_T661>(FORM_T661);
    if (sch1) {
        const CGIFIIncomeSumObj &s = p.income;
        // Each line is passed together with its own overwrite flag, which guards an amount the
        // user typed. The lines are only filled here; Schedule 1 is calculated in step 25, once
        // the other schedules have delivered.
        copyUnless(sch1->fld_101, of(p.summary, &CGIFIData_SummaryIncome::fld_9990), sch1->fld_101_overwrite);
        copyUnless(sch1->fld_102, of(p.summary, &CGIFIData_SummaryIncome::fld_9995), sch1->fld_102_overwrite);
        copyUnless(sch1->fld_104, s.m_sum8459_8670, sch1->fld_104_overwrite);
        copyUnless(sch1->fld_105, s.m_sum8460_8650, sch1->fld_105_overwrite);
        copyUnless(sch1->fld_106, s.m_sum8570, sch1->fld_106_overwrite);
        // The larger of the two sources wins: 5000 in the statements against 8000 on the T661
        // gives 8000. The T661 is not calculated until step 21, so fld_380 is still the earlier
        // value and the second pass brings it up to date.
        copyUnless(sch1->fld_118, std::max(s.m_sum9282, of(t661, &TaxData_T661::fld_380)), sch1->fld_118_overwrite);
        // Half of the statement amount is added back: 4000 gives 2000.
        assignUnless(sch1->fld_121, 0.5 * s.m_sum8523, sch1->fld_121_overwrite);
        copyUnless(sch1->fld_123, s.m_sum8691, sch1->fld_123_overwrite);
        // A negative sum is taken as 0, so this line cannot turn into its opposite.
        copyUnless(sch1->fld_401, std::max(0.0, s.m_sum8210_8212), sch1->fld_401_overwrite);
    }

    // 15
    auto *sch43 = p.get<TaxData_Sch43>(FORM_SCH43);
    if (sch43)
        sch43->Calculate();
    t2.fld_Line716.m_value = of(sch43, &TaxData_Sch43::fld_340);
    t2.fld_Line724.m_value = of(sch43, &TaxData_Sch43::fld_270);

    // 16
    auto *sch67 = p.get<TaxData_Sch67>(FORM_SCH67);
    if (sch67) {
        // The corporation's own name and number go into the first row only while fld_050 is 0;
        // with another choice the row keeps what it holds.
        if (sch67->fld_050.m_value == 0) {
            sch67->fld_100_1.m_value = p.name;
            sch67->fld_105_1.m_value = p.bn;
        }
        sch67->Calculate();
    }
    t2.fld_Line725.m_value = of(sch67, &TaxData_Sch67::fld_300);

    // 17
    auto *sch3 = p.get<TaxData_Sch3>(FORM_SCH3);
    // True for corporation type 2 and for a return that has a Schedule 17. Both the T2 and
    // Schedule 3 get the answer here, because step 18 calculates Schedule 3 with it.
    const bool noRefundableTax = t2.fld_CorpType.m_value == 2 || p.doc.hasForm(FORM_SCH17);
    t2.m_noRefundableInvTax = noRefundableTax;
    if (sch3)
        sch3->noPartIVTax = noRefundableTax;

    // 18
    if (sch3) {
        // These amounts come from Schedule 43, calculated in step 15, and must be in place before
        // Schedule 3 is calculated.
        sch3->fld_Part2_320.m_value = of(sch43, &TaxData_Sch43::fld_360);
        sch3->fld_2F.m_value = of(sch43, &TaxData_Sch43::fld_4A);
        sch3->fld_2I.m_value = of(sch43, &TaxData_Sch43::fld_4C);
        sch3->Calculate();
    }
    t2.fld_Line320.m_value = of(sch3, &TaxData_Sch3::fld_1C);
    t2.fld_Line712.m_value = of(sch3, &TaxData_Sch3::fld_Part2_360);

    // 19
    if (auto *t1146 = p.get<TaxData_T1146>(FORM_T1146))
        t1146->Calculate();

    // 20
    p.t1263Total = 0.0;
    // A return can hold several T1263 forms. Each is calculated before its fld_704 is added: 300
    // and 200 make a total of 500 for step 21.
    for (TaxData_T1263 *t1263 : formsOfType<TaxData_T1263>(p.doc, FORM_T1263)) {
        t1263->Calculate();
        p.t1263Total += t1263->fld_704.m_value;
    }

    // 21
    if (t661) {
        t661->fld_10.m_value = p.name;
        t661->fld_BN.m_value = p.bn;
        t661->fld_YearStart = t2.fld_StartDate;
        t661->fld_YearEnd = t2.fld_EndDate;
        copyUnless(t661->fld_370, p.t1263Total, t661->fld_370_overwrite);
        // Step 25 calculates Schedule 1 later than this, so both amounts are those of the previous
        // pass. The sum is floored at 0 below: 700 and 300 offer 1000 to fld_460, while -500 and
        // 300 offer 0.
        const double sch1Amount = sch1 ? sch1->fld_411 + sch1->fld_T2_300 : 0.0;
        copyUnless(t661->fld_460, std::max(0.0, sch1Amount), t661->fld_460_overwrite);
        t661->Calculate();
    }

    // 22
    if (auto *sch12 = p.get<TaxData_Sch12>(FORM_SCH12))
        sch12->Calculate();

    // 23
    if (auto *sch16 = p.get<TaxData_Sch16>(FORM_SCH16)) {
        // Built like the T661 amount above, from Schedule 1 as the previous pass left it, but
        // without a floor: a negative sum goes to Schedule 16 as it is.
        sch16->fld_112 = sch1 ? sch1->fld_T2_300 + sch1->fld_416 : 0.0;
        sch16->Calculate();
    }

    // 24
    auto *sch130 = p.get<TaxData_SCH130>(FORM_SCH130);
    // Calculated before its results are handed to Schedules 1 and 4, which use them in steps 25
    // and 28.
    if (sch130)
        sch130->Calculate();
    if (sch1) {
        sch1->fld_251.m_value = of(sch130, &TaxData_SCH130::fld_part2L_lineB);
        sch1->fld_252.m_value = of(sch130, &TaxData_SCH130::fld_158);
    }
    if (sch4)
        sch4->fld_rife_deducted.m_value = of(sch130, &TaxData_SCH130::fld_part2O_totalA);
}

// ------------------------- Schedule 1 and the income lines of the T2

void calculateIncome(Pass &p)
{
    // Steps 25 to 37 go from net income to taxable income and then to the small business lines.
    // The T2's own CalculateBefore methods sit between the schedules, so moving a schedule across
    // one of them changes which amounts it sees.
    TaxData_T2New &t2 = p.t2;
    auto *sch1 = p.get<TaxData_Sch1>(FORM_SCH1);
    auto *sch2 = p.get<TaxData_Sch2>(FORM_SCH2);
    auto *sch3 = p.get<TaxData_Sch3>(FORM_SCH3);
    auto *sch4 = p.get<TaxData_Sch4>(FORM_SCH4);
    auto *sch6 = p.get<TaxData_Sch6>(FORM_SCH6);

    // 25
    if (sch1) {
        auto *sch8 = p.get<TaxData_Sch8>(FORM_SCH8);
        auto *sch12 = p.get<TaxData_Sch12>(FORM_SCH12);
        auto *sch13 = p.get<TaxData_Sch13>(FORM_SCH13);
        auto *sch15 = p.get<TaxData_Sch15>(FORM_SCH15);
        auto *sch16 = p.get<TaxData_Sch16>(FORM_SCH16);
        auto *t661 = p.get<TaxData_T661>(FORM_T661);
        // Schedule 2 needs the net income and is not calculated until step 27, so these three
        // amounts are the ones it held before this step.
        sch1->fld_112.m_value = sch2 ? sch2->fld_210 + sch2->fld_410 + sch2->fld_520.m_value : 0.0;
        sch1->fld_402.m_value = of(sch3, &TaxData_Sch3::fld_Part1_230_total);
        if (sch4) {
            // Must run before the two fields below are read, as they carry this loss to Schedule
            // 1.
            sch4->CalculateRestrictedFarmLoss();
            sch1->fld_233 = sch4->fld_410;
            sch1->fld_222 = sch4->fld_F222Sch1;
        } else {
            sch1->fld_233.m_value = 0.0;
        }
        // A total loss goes to Schedule 4 as a positive amount.
        const double totalGain = sch6 ? sch6->fld_Part9_total_gain.m_value : 0.0;
        if (totalGain >= AMOUNT_EPSILON) {
            // There is no null test for sch6 because without Schedule 6 the total is 0 and the
            // branch is not taken. This holds only while AMOUNT_EPSILON is above 0.
            sch1->fld_113.m_value = sch6->getTaxableCapGain();
            if (sch4)
                sch4->fld_210.m_value = 0.0;
        } else {
            sch1->fld_113.m_value = 0.0;
            if (sch4)
                sch4->fld_210.m_value = 0.0 - totalGain;
        }
        sch1->fld_406.m_value = of(sch6, &TaxData_Sch6::fld_Part7_ABIL);
        sch1->fld_107.m_value = of(sch8, &TaxData_Sch8::fld_Recapture);
        sch1->fld_403.m_value = of(sch8, &TaxData_Sch8::fld_CCA);
        sch1->fld_404.m_value = of(sch8, &TaxData_Sch8::fld_TerminalLoss);
        // The other half of the loop with step 21: the T661's limit was derived from Schedule 1's
        // previous result, and its outcome now changes that result.
        sch1->fld_411.m_value = of(t661, &TaxData_T661::fld_460);
        sch1->fld_125.m_value =
            of(sch13, &TaxData_Sch13::fld_Part2_TotalBegin) + of(sch13, &TaxData_Sch13::fld_Part2_TotalTransfer);
        sch1->fld_413.m_value = of(sch13, &TaxData_Sch13::fld_Part2_TotalEnd);
        sch1->fld_416.m_value = of(sch16, &TaxData_Sch16::fld_116);
        sch1->fld_417.m_value = of(sch15, &TaxData_Sch15::fld_C);
        sch1->fld_340.m_value = of(sch12, &TaxData_Sch12::fld_part5_W);
        sch1->fld_341.m_value = of(sch12, &TaxData_Sch12::fld_part4_R);
        sch1->fld_342.m_value = of(sch12, &TaxData_Sch12::fld_part6_BB);
        sch1->fld_344.m_value = of(sch12, &TaxData_Sch12::fld_part3_M);
        sch1->fld_345.m_value = of(sch12, &TaxData_Sch12::fld_part7_KK);
        sch1->fld_A.m_value = summaryNetIncome(p);
        sch1->fld_239.m_value = -summaryOtherComprehensive(p);
        // Has to be set before Calculate, which runs next and completes Schedule 1.
        sch1->m_bTaxExempted = t2.isTaxExempted();
        sch1->Calculate();
    }

    // 26
    const double gifiNetIncome = summaryNetIncome(p) - summaryOtherComprehensive(p);
    // Schedule 1's result counts when there is one. Otherwise the statements' income is taken
    // directly: 120 less 20 of other comprehensive income gives a net income of 100.
    t2.fld_NetInc.m_value = sch1 ? sch1->fld_T2_300.m_value : gifiNetIncome;
    t2.m_gifiNetIncome = gifiNetIncome;

    // 27
    if (sch2) {
        // The net income has to be passed in before Calculate. The three gift amounts read
        // afterwards lower the limit in step 28.
        sch2->m_dNetIncome = t2.fld_NetInc.m_value;
        sch2->Calculate();
    }
    t2.fld_CharityDonation.m_value = of(sch2, &TaxData_Sch2::fld_260);
    t2.fld_CulturalGift.m_value = of(sch2, &TaxData_Sch2::fld_460);
    t2.fld_EcoGift.m_value = of(sch2, &TaxData_Sch2::fld_560);

    // 28
    if (sch4) {
        sch4->fld_netincome = t2.fld_NetInc;
        sch4->line130_income_limit =
            std::max(0.0, t2.fld_NetInc.m_value - t2.fld_CharityDonation.m_value - t2.fld_CulturalGift.m_value
                              - t2.fld_EcoGift.m_value - t2.fld_Line320.m_value - t2.fld_Line325.m_value);
        // Two Schedule 3 amounts are joined on each of these lines, and both must be there before
        // Calculate01.
        sch4->fld_135.m_value = of(sch3, &TaxData_Sch3::fld_Part2_330) + of(sch3, &TaxData_Sch3::fld_Part2_335);
        sch4->fld_335.m_value = of(sch3, &TaxData_Sch3::fld_Part2_340) + of(sch3, &TaxData_Sch3::fld_Part2_345);
        sch4->Calculate01();
    }
    t2.fld_NonCapitalLoss.m_value = of(sch4, &TaxData_Sch4::fld_130);
    // Schedule 4 holds the loss in full and the T2 takes half of it: 10000 on fld_225 gives 5000.
    t2.fld_NetCapitalLoss = 0.5 * of(sch4, &TaxData_Sch4::fld_225);
    t2.fld_FarmLoss.m_value = of(sch4, &TaxData_Sch4::fld_330);
    t2.fld_RestrictedFarmLoss.m_value = of(sch4, &TaxData_Sch4::fld_430);
    t2.fld_LimitedPartnerLoss.m_value = of(sch4, &TaxData_Sch4::fld_part7_675_total);
    t2.fld_Line336.m_value = of(sch4, &TaxData_Sch4::fld_730);

    // 29
    t2.CalculateBeforeLine400();

    // 30
    auto *sch7 = p.get<TaxData_Sch7>(FORM_SCH7);
    // Net income stands in for active business income until a schedule refines it, so a return
    // without Schedules 7 and 16 keeps this figure.
    p.abi = t2.fld_NetInc.m_value;
    if (sch7) {
        if (sch6) {
            double gains = 0.0;
            double losses = 0.0;
            // The call answers through its two reference arguments, which start at 0.
            sch6->getEligibleTaxableCapGainOrLossForSch7(gains, losses);
            assignUnless(sch7->fld_page1_002, gains, sch7->fld_page1_002_overwrite);
            assignUnless(sch7->fld_page1_012, losses, sch7->fld_page1_012_overwrite);
        }
        sch7->fld_page1_022 = t2.fld_NetCapitalLoss;
        // Only for a return without Schedule 3. When there is one, step 37 fills the same field
        // from its amounts.
        if (!sch3)
            copyUnless(sch7->fld_page1_062, 0.0, sch7->fld_ws_overwrite_page1_062);
        sch7->fld_page3_P = t2.fld_NetInc;
        sch7->fld_part5_k.m_value = of(sch1, &TaxData_Sch1::fld_406);
        sch7->fld_after_500.m_value = of(sch1, &TaxData_Sch1::fld_113);
        sch7->CalculateT2Line400();
        p.abi = sch7->fld_IncActBusi.m_value;
    }
    t2.fld_IncomeFromActiveBusiness.m_value = p.abi;

    // 31
    if (auto *sch16 = p.get<TaxData_Sch16>(FORM_SCH16)) {
        // Schedule 16 takes the income found so far and gives back its own figure, which replaces
        // it both in the Pass and on the T2.
        sch16->fld_118.m_value = p.abi;
        sch16->CalculateABI();
        p.abi = sch16->fld_part5_KK.m_value;
        t2.fld_IncomeFromActiveBusiness.m_value = p.abi;
    }
    // Floored only here, after Schedule 16 has had its turn, so that the schedule is given a loss
    // with its sign.
    if (t2.fld_IncomeFromActiveBusiness.m_value < 0)
        t2.fld_IncomeFromActiveBusiness.m_value = 0.0;

    // 32
    t2.CalculateBeforeLine410();

    // 33
    double limit = t2.fld_BusinessLimitTotal.m_value;
    if (auto *sch23 = p.get<TaxData_Sch23>(FORM_SCH23)) {
        // The calendar year is that of the year end, so a tax year from July 2022 to June 2023 is
        // entered as 2023.
        sch23->fld_CalYear.m_value = yearText(t2.fld_EndDate.m_date);
        sch23->fld_BusiName2_1.m_value = p.name;
        sch23->fld_BusiNumber_1.m_value = p.bn;
        sch23->Calculate();
        // With a Schedule 23 the corporation's own share, found by its business number, replaces
        // the total from the T2. The schedule has to be calculated first.
        limit = sch23->GetBusinessLimit(p.bn);
    }
    t2.fld_410 = proratedBusinessLimit(limit, t2.fld_NumDaysTaxYear.m_value);
    if (t2.fld_410.m_value < 0)
        t2.fld_410.m_value = 0.0;

    // 34
    t2.CalculateBeforeLine415();

    // 35, 36: Schedule 34 comes second, so it wins when both claim.
    if (auto *sch33 = p.get<TaxData_Sch33>(FORM_SCH33)) {
        copyUnless(sch33->fld_TaxInc, t2.fld_TaxableInc.m_value, sch33->fld_TaxInc_overwrite);
        sch33->Calculate02();
        if (t2.isCCPC() && sch33->fld_bClaimPart5.m_value)
            t2.fld_Line415 = sch33->fld_I;
    }
    if (auto *sch34 = p.get<TaxData_Sch34>(FORM_SCH34)) {
        auto *sheet = dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(p.doc.FindGIFISchedule(GIFI_BALANCE, 0, false));
        sch34->fld_204.m_value = of(sheet, &TaxData_GIFI_Balance_Sch100::fld_3600);
        // A zero or missing fld_3541 does not replace fld_205, so an amount already on the
        // schedule stays.
        if (sheet && isNonZero(sheet->fld_3541.m_value))
            sch34->fld_205 = sheet->fld_3541;
        sch34->Calculate();
        if (t2.isCCPC() && sch34->fld_bClaimPart5.m_value)
            t2.fld_Line415 = sch34->fld_part5_h;
    }

    // 37
    if (sch7) {
        // No target is passed to this visitor; the total is read from its own m_sum afterwards.
        CGIFIAggInvIncomeSumObj investmentIncome;
        p.doc.EnumGIFISchedules(investmentIncome, nullptr);
        copyUnless(sch7->fld_page1_032, investmentIncome.m_sum, sch7->fld_ws_overwrite_page1_032);
        if (sch3)
            copyUnless(sch7->fld_page1_062, sch3->fld_1A + sch3->fld_1B, sch7->fld_ws_overwrite_page1_062);
        // Runs once fields 032 and 062 have been offered their amounts, and before fld_page1_092
        // is read for the T2 below.
        sch7->CalculateT2Line440();
        sch7->CalculateT2Line417();
        copyUnless(t2.fld_417, sch7->getT2Line417(), t2.fld_overwrite_417);
        sch7->CalculateT2Line445();
        t2.fld_LineGPage5 = sch7->fld_page1_092;
        const bool noLine440 = !t2.isCCPC() && isNonZero(t2.fld_290.m_value);
        t2.fld_Line440.m_value = noLine440 ? 0.0 : sch7->fld_page1_092.m_value;
        // The user's line 417 stands while its box is ticked.
        if (sch7->fld_ws_bFirstAfter2018.m_value && !t2.fld_overwrite_417.m_value)
            t2.fld_417.m_value = std::max(t2.fld_417.m_value, sch7->fld_744.m_value);
        t2.fld_Line445 = sch7->fld_page2_079;
    } else {
        // The T2 keeps its values from pass to pass, so without Schedule 7 these lines must be
        // cleared or they would show an older result.
        t2.fld_Line440.m_value = 0.0;
        t2.fld_LineGPage5.m_value = 0.0;
        t2.fld_Line445.m_value = 0.0;
    }
}

// ------------------------------------ Schedule 5, page 5 and the credits

void calculateCredits(Pass &p)
{
    // Steps 38 to 63 calculate the federal taxes and credits. Taxable income is settled by now,
    // and several schedules here come in parts because two forms need each other's amounts.
    TaxData_T2New &t2 = p.t2;
    auto *sch5 = p.get<TaxData_Sch5>(FORM_SCH5);

    // 38
    if (sch5) {
        // Schedule 5 is calculated in stages. These two prepare the allocation; the remaining ones
        // run in steps 65, 66 and 68, between the provincial managers' calls.
        sch5->Calculate_Step0();
        sch5->fld_taxinc = t2.fld_TaxableInc;
        sch5->Calculate_Step1();
        if (sch5->m_jurisdiction == 0)
            sch5->m_jurisdiction = t2.fld_Line750.m_value;
    }

    // 39
    t2.m_abatementIncome = t2.fld_TaxableInc.m_value;
    // Only part of the income counts when several jurisdictions are involved, and none of it for
    // one outside Canada; otherwise the whole taxable income set above stands. Step 58 uses the
    // same figure for Schedule 20.
    if (sch5 && sch5->m_jurisdiction == PROVINCE_MULTIPLE)
        t2.m_abatementIncome = sch5->getDomesticInc();
    else if (sch5 && sch5->m_jurisdiction == PROVINCE_OUTSIDE_CANADA)
        t2.m_abatementIncome = 0.0;

    // 40
    t2.CalculateBeforePage5();

    // 41
    auto *sch1 = p.get<TaxData_Sch1>(FORM_SCH1);
    auto *sch17 = p.get<TaxData_Sch17>(FORM_SCH17);
    if (sch17)
        sch17->Calculate(&t2, sch5);
    // Schedule 1 was already calculated in step 25, so this line takes effect on the net income in
    // the next pass.
    if (sch1)
        sch1->fld_315.m_value = of(sch17, &TaxData_Sch17::fld_1A);

    // 42
    auto *sch68 = p.get<TaxData_Sch68>(FORM_SCH68);
    if (sch68) {
        // As with Schedule 67, the corporation's own name and number are filled in only while the
        // choice is 0.
        if (sch68->fld_010.m_value == 0) {
            sch68->fld_CorpName_1.m_value = p.name;
            sch68->fld_CorpBN_1.m_value = p.bn;
        }
        sch68->fld_250 = t2.fld_TaxableInc;
        // The days of the tax year that come after 7 April 2022 and the length of the whole year
        // go in as a pair, and both are needed before Calculate.
        sch68->fld_daysAfter220407.m_value =
            GetDaysAfterDate(t2.fld_StartDate.m_date, t2.fld_EndDate.m_date, QDate(2022, 4, 7));
        sch68->fld_daysInTY.m_value = p.days;
        sch68->Calculate();
    }
    t2.fld_565.m_value = of(sch68, &TaxData_Sch68::fld_300);

    // 43
    auto *sch27 = p.get<TaxData_Sch27>(FORM_SCH27);
    if (sch27) {
        sch27->taxYearStart = t2.fld_StartDate.m_date;
        sch27->taxYearEnd = t2.fld_EndDate.m_date;
        copyUnless(sch27->fld_120, t2.fld_TaxableInc.m_value, sch27->fld_120_overwrite);
        // Schedule 27 shows the same T2 amount in three places; filling them together keeps them
        // equal.
        for (CFloatField *least : {&sch27->fld_Part9_LeastAmt, &sch27->fld_Part9_LeastAmt2, &sch27->fld_LeastAmt3})
            *least = t2.fld_ABCFLeast;
        sch27->fld_Part9_F360T2 = t2.fld_TaxableInc;
        sch27->fld_13C = t2.fld_TaxableInc;
        sch27->fld_Part9_F440T2 = t2.fld_Line440;
        sch27->fld_LIne440T2 = t2.fld_Line440;
        sch27->fld_Part9_F636T2 = t2.fld_Line636;
        sch27->fld_Part13_Line636T2 = t2.fld_Line636;
        sch27->Calculate02();
    }
    // One figure goes to two lines of page 5, so it is fetched once; without Schedule 27 it is 0.
    const double lessVandY = sch27 ? sch27->getLessVandYPart9() : 0.0;
    t2.fld_LineBPage5.m_value = lessVandY;
    t2.fld_LineNPage5.m_value = lessVandY;
    t2.fld_Line616.m_value = of(sch27, &TaxData_Sch27::fld_Part9_616);

    // 44
    auto *sch6 = p.get<TaxData_Sch6>(FORM_SCH6);
    // The line is written only while its box is ticked; without the tick it is left untouched.
    if (t2.fld_bClaimF620.m_value)
        t2.fld_Line624.m_value = sch6 ? sch6->getTaxableCapGain() : 0.0;

    // 45 to 49: the clean-economy credits go to Schedule 31 floored at 0.
    auto *sch31 = p.get<TaxData_Sch31>(FORM_SCH31);
    auto *sch74 = p.get<TaxData_Sch74>(FORM_SCH74);
    if (sch74)
        sch74->Calculate();
    auto *sch75 = p.get<TaxData_Sch75>(FORM_SCH75);
    if (sch75)
        sch75->Calculate();
    // An assignment, so that the line starts afresh in each pass. Schedule 78 adds its part below:
    // 100 and 50 give 150 however often the return is calculated.
    t2.fld_580.m_value = of(sch75, &TaxData_Sch75::fld_430);
    auto *sch76 = p.get<TaxData_Sch76>(FORM_SCH76);
    if (sch76)
        sch76->Calculate();
    auto *sch77 = p.get<TaxData_Sch77>(FORM_SCH77);
    if (sch77)
        sch77->Calculate();
    auto *sch78 = p.get<TaxData_Sch78>(FORM_SCH78);
    if (sch78) {
        sch78->Calculate();
        t2.fld_580 = t2.fld_580 + sch78->fld_330;
    }
    t2.fld_Line726.m_value = of(sch78, &TaxData_Sch78::fld_line_K);
    if (sch31) {
        sch31->fld_140.m_value = credit(of(sch74, &TaxData_Sch74::fld_195));
        sch31->fld_155.m_value = credit(of(sch75, &TaxData_Sch75::fld_165));
        // Recaptures are passed on as they are, without the floor that the credits around them
        // get.
        sch31->fld_RecapITC_Sch75.m_value = of(sch75, &TaxData_Sch75::fld_245);
        sch31->fld_170.m_value = credit(of(sch76, &TaxData_Sch76::fld_155));
        sch31->fld_RecapITC_Sch76.m_value = of(sch76, &TaxData_Sch76::fld_245);
        sch31->fld_185.m_value = credit(of(sch77, &TaxData_Sch77::fld_165));
        sch31->fld_200.m_value = credit(of(sch78, &TaxData_Sch78::fld_AmountA));
    }

    // 50
    t2.CalculateBeforeSummary();

    // 51
    auto *t661 = p.get<TaxData_T661>(FORM_T661);
    // Schedule 31 is calculated here, after its clean-economy amounts and the T661 are ready.
    // Everything assigned in this block has to precede its Calculate.
    if (sch31) {
        auto *sch49 = p.get<TaxData_Sch49>(FORM_SCH49);
        sch31->fld_page3_CorpName2.m_value = p.name;
        sch31->fld_page3_BusiNumber.m_value = p.bn;
        sch31->fld_page3_TaxYearEnd = t2.fld_EndDate;
        sch31->bIsCCPC = t2.isCCPC();
        sch31->bHasSch49 = sch49 != nullptr;
        sch31->taxYearStart = t2.fld_StartDate.m_date;
        sch31->taxYearEnd = t2.fld_EndDate.m_date;
        const double change = t2.fld_LineEPage7.m_value - t2.fld_LineFPage7.m_value;
        copyUnless(sch31->fld_260, std::max(0.0, sch31->fld_260.m_value + change), sch31->fld_260_overwrite);
        copyUnless(sch31->fld_560, std::max(0.0, sch31->fld_560.m_value + change), sch31->fld_560_overwrite);
        copyUnless(sch31->fld_785, std::max(0.0, sch31->fld_785.m_value + change), sch31->fld_785_overwrite);
        sch31->dT661Line557 = of(t661, &TaxData_T661::fld_557);
        sch31->fld_360.m_value = of(t661, &TaxData_T661::fld_558);
        sch31->fld_370.m_value = of(t661, &TaxData_T661::fld_560);
        // The corporation's own limit is looked up by business number on Schedule 49; without that
        // schedule the limit is 0.
        sch31->fld_400 = sch49 ? sch49->GetExpenditureLimit(p.bn) : 0.0;
        sch31->fld_Part10_DaysInYear = t2.fld_NumDaysTaxYear;
        sch31->Calculate();
    }
    t2.fld_Line602Page7.m_value = of(sch31, &TaxData_Sch31::fld_TotalRecapITC);
    t2.fld_Line652.m_value = of(sch31, &TaxData_Sch31::fld_Part30_B6);
    t2.fld_Line780.m_value = sch31 ? credit(sch31->getITC()) : 0.0;

    // 52
    auto *sch21 = p.get<TaxData_Sch21>(FORM_SCH21);
    if (sch21) {
        // The first part of Schedule 21 works on these copies of T2 lines, so a line changed after
        // this point is not seen until the next pass.
        sch21->fld_F300T2 = t2.fld_NetInc;
        sch21->fld_IncCanBank = t2.fld_NetInc;
        sch21->fld_F332T2 = t2.fld_NetCapitalLoss;
        sch21->fld_F350T2 = t2.fld_Line350;
        sch21->fld_F360T2 = t2.fld_TaxableInc;
        sch21->fld_TaxIncFromT2 = t2.fld_TaxableInc;
        sch21->fld_AmtSubPara115 = t2.fld_Line355;
        // Several T2 lines, such as 550, 620, 639 and 602, go into two fields of Schedule 21. Both
        // copies have to be kept in step.
        sch21->fld_F550T2 = t2.fld_LineAPage7;
        sch21->fld_Line550T2 = t2.fld_LineAPage7;
        sch21->fld_F608T2 = t2.fld_Line608;
        sch21->fld_F620T2 = t2.fld_Line620;
        sch21->fld_Line620T2 = t2.fld_Line620;
        sch21->fld_F639T2 = t2.fld_Line639;
        sch21->fld_Line639T2 = t2.fld_Line639;
        sch21->fld_F602T2 = t2.fld_Line602Page7;
        sch21->fld_Line602T2 = t2.fld_Line602Page7;
        sch21->fld_F604T2 = t2.fld_Line604;
        sch21->fld_Line638T2 = t2.fld_Line638;
        sch21->fld_Line560T2 = t2.fld_555credit;
        sch21->fld_Line565T2 = t2.fld_565;
        // Only the first part, because the worksheets run in between; CalculateRest below finishes
        // the schedule after them.
        sch21->CalculatePart1();
    }
    p.doc.CalculateExtraProvincialWorksheets();
    // The worksheets may have added Schedule 21.
    sch21 = p.get<TaxData_Sch21>(FORM_SCH21);
    // A schedule that the worksheets have just added is finished here, but gets the T2 copies
    // above only in the next pass.
    if (sch21)
        sch21->CalculateRest();
    t2.fld_Line632.m_value = credit(of(sch21, &TaxData_Sch21::fld_ws_non_busi_credit_total));
    // Schedule 27 in step 43 reads this line, so a change here reaches it one pass later.
    t2.fld_Line636.m_value = credit(of(sch21, &TaxData_Sch21::fld_busi_credit_total));
    t2.fld_Line640.m_value = credit(of(sch21, &TaxData_Sch21::fld_580));

    // 53
    auto *sch18 = p.get<TaxData_Sch18>(FORM_SCH18);
    // Set well ahead of use: the managers are handed Schedule 18 in step 54, and its own Calculate
    // comes in step 69.
    if (sch18)
        sch18->fld_120.m_value = sch6 ? sch6->getTaxableCapGain() : 0.0;

    // 54
    auto *sch7 = p.get<TaxData_Sch7>(FORM_SCH7);
    auto *sch23 = p.get<TaxData_Sch23>(FORM_SCH23);
    // There may be no managers. The schedules passed along may also be null when the return does
    // not have them.
    if (T2AllProvTaxMgr *managers = p.doc.provincialManagers())
        managers->ExchangeWithFedForms(&t2, sch5, sch7, sch17, sch18, sch23);

    // 55
    if (auto *sch39 = p.get<TaxData_Sch39>(FORM_SCH39)) {
        sch39->fld_BN_1.m_value = p.bn;
        sch39->fld_Name_1.m_value = p.name;
        sch39->Calculate();
    }

    // 56
    auto *sch42 = p.get<TaxData_Sch42>(FORM_SCH42);
    // Schedules 42 and 38 depend on each other. Schedule 42 runs as far as its line A, Schedule 38
    // takes that and is calculated, and Schedule 42 then finishes with fld_870.
    if (sch42)
        sch42->CalculateToLineA();
    auto *sch38 = p.get<TaxData_Sch38>(FORM_SCH38);
    if (sch38) {
        sch38->daysInTaxYear = p.days;
        sch38->fld_840 = t2.fld_Line700;
        sch38->fld_Line700T2 = t2.fld_Line700;
        sch38->fld_BalUnusedPart1TC.m_value = of(sch42, &TaxData_Sch42::fld_A);
        sch38->fld_845 = t2.fld_Line725;
        sch38->fld_888 = t2.fld_Line725;
        sch38->Calculate();
        t2.fld_Line720 = sch38->fld_890;
    } else {
        // Cleared so that a removed Schedule 38 does not leave its last amount on the T2.
        t2.fld_Line720.m_value = 0.0;
    }
    if (sch42) {
        sch42->fld_600.m_value = of(sch38, &TaxData_Sch38::fld_870);
        sch42->CalculateToEnd();
    }

    // 57
    t2.fld_Line727.m_value = 0.0;

    // 58
    auto *sch20 = p.get<TaxData_Sch20>(FORM_SCH20);
    if (sch20) {
        sch20->fld_Part1_A.m_value = t2.m_abatementIncome;
        sch20->fld_114.m_value = t2.fld_Line700 + t2.fld_Line720;
        sch20->Calculate();
    }
    t2.fld_Line728.m_value = of(sch20, &TaxData_Sch20::fld_126);

    // 59
    auto *sch3 = p.get<TaxData_Sch3>(FORM_SCH3);
    auto *sch53 = p.get<CTaxData_Sch53>(FORM_SCH53);
    if (sch53) {
        sch53->fld_110 = t2.fld_TaxableInc;
        sch53->fld_130 = t2.fld_ABCFLeast;
        // Without Schedule 3 the field is not touched and keeps what it holds.
        if (sch3)
            sch53->fld_200 = sch3->fld_1D + sch3->fld_1E;
        if (t2.fld_CorpType.m_value == 0)
            sch53->fld_140.m_value = std::min(t2.fld_TaxableInc.m_value, t2.fld_Line440.m_value);
        sch53->Calculate01();
    }

    // 60
    t2.fld_Line2GSch3.m_value = of(sch3, &TaxData_Sch3::fld_2G);
    t2.fld_Line2JSch3.m_value = of(sch3, &TaxData_Sch3::fld_2J);
    t2.fld_Line2ASch3.m_value = of(sch3, &TaxData_Sch3::fld_Part2_PartIVTax_b4_deduction);
    t2.fld_Line2DSch3.m_value = of(sch3, &TaxData_Sch3::fld_Part2_b4_360);
    t2.fld_DivRefAA.m_value = of(sch3, &TaxData_Sch3::fld_Part3_3B);
    t2.fld_DivRefDD.m_value = of(sch3, &TaxData_Sch3::fld_Part3_3C);
    t2.fld_Line4DSch43.m_value = of(p.get<TaxData_Sch43>(FORM_SCH43), &TaxData_Sch43::fld_4D);
    t2.CalculateDivRefund();
    t2.CalculateBeforeProvTax();

    // 61
    auto *sch56 = p.get<TaxData_Sch56>(FORM_SCH56);
    if (sch56)
        sch56->Calculate();
    t2.fld_Line705.m_value = of(sch56, &TaxData_Sch56::fld_line_G);

    // 62: the worksheets are calculated with or without Schedule 54.
    double worksheets = 0.0;
    // Walks the list itself because three kinds of worksheet share one total and each kind may
    // occur more than once. The cast of an entry without data gives null, so it needs no test of
    // its own.
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(p.doc.m_formList)) {
        if (entry->formType == FORM_SCH54_WS_CCPC) {
            if (auto *ws = dynamic_cast<TaxData_Sch54_WS_CCPC *>(entry->data)) {
                ws->Calculate();
                worksheets += ws->fld_part4_T.m_value;
            }
        } else if (entry->formType == FORM_SCH54_WS_AMALGAMATION) {
            if (auto *ws = dynamic_cast<TaxData_Sch54_WS_Amalgamation *>(entry->data)) {
                ws->Calculate();
                worksheets += ws->fld_part5_T.m_value;
            }
        } else if (entry->formType == FORM_SCH54_WS_WINDUP) {
            if (auto *ws = dynamic_cast<TaxData_Sch54_WS_Windup *>(entry->data)) {
                ws->Calculate();
                worksheets += ws->fld_part6_T.m_value;
            }
        }
    }
    auto *sch54 = p.get<TaxData_Sch54>(FORM_SCH54);
    if (sch54) {
        // The new total replaces the old one, so a second pass does not count the worksheets
        // twice: 100 and 250 give 350 each time.
        sch54->fld_520.m_value = worksheets;
        sch54->Calculate01();
    }

    // 63
    auto *sch55 = p.get<TaxData_Sch55>(FORM_SCH55);
    // Cleared first, so that a return without Schedule 55, or an option other than 0 and 1, ends
    // with 0 on this line.
    t2.fld_Line710.m_value = 0.0;
    if (sch55) {
        // Schedule 55 takes amounts from Schedules 53 and 54, finished in steps 59 and 62, and
        // must follow both.
        sch55->fld_160.m_value = of(sch53, &CTaxData_Sch53::fld_590);
        sch55->fld_B.m_value = of(sch54, &TaxData_Sch54::fld_part3_A);
        sch55->Calculate();
        if (sch55->fld_iOption.m_value == 0)
            t2.fld_Line710 = sch55->fld_190;
        else if (sch55->fld_iOption.m_value == 1)
            t2.fld_Line710 = sch55->fld_290;
    }
}

// ------------------------------- provincial passes and the end of the pass

struct FuelChargeProvince {
    ENUMTYPE_PROVINCE code;
    // Pointers to members, so that the single loop in step 70 can serve each province's own
    // fields.
    CFloatField TaxData_Sch63::*a;
    CFloatField TaxData_Sch63::*b;
    CFloatField TaxData_Sch63::*c;
    CFloatField TaxData_Sch63::*e;
    CFloatField TaxData_Sch63::*f;
    CFloatField TaxData_Sch5::*columnD;
    CFloatField TaxData_Sch5::*columnB;
};

// The province goes in twice because the schedules spell it differently: nl and NL give fld_A_nl
// on Schedule 63 and fld_NL_colD on Schedule 5. The entries fill the struct by position, and
// fields of the same type would compile even when swapped, so this order must match the struct.
#define QV_FUEL_ROW(code, p, P)                                                                           \
    {code, &TaxData_Sch63::fld_A_##p, &TaxData_Sch63::fld_B_##p, &TaxData_Sch63::fld_C_##p,                 \
     &TaxData_Sch63::fld_E_##p, &TaxData_Sch63::fld_F_##p, &TaxData_Sch5::fld_##P##_colD,                  \
     &TaxData_Sch5::fld_##P##_colB}

// The designated provinces of the fuel charge credit, in the schedule's order.
const FuelChargeProvince kFuelChargeProvinces[] = {
    QV_FUEL_ROW(PROVINCE_NL, nl, NL), QV_FUEL_ROW(PROVINCE_PE, pe, PE), QV_FUEL_ROW(PROVINCE_NB, nb, NB),
    QV_FUEL_ROW(PROVINCE_NS, ns, NS), QV_FUEL_ROW(PROVINCE_ON, on, ON), QV_FUEL_ROW(PROVINCE_MB, mb, MB),
    QV_FUEL_ROW(PROVINCE_SK, sk, SK), QV_FUEL_ROW(PROVINCE_AB, ab, AB),
};

#undef QV_FUEL_ROW

// Schedule 18's taxable income of each province, in the order filled.
const struct {
    // One row for each income field that step 69 fills. There is no row for Alberta or Quebec, so
    // the loop sets nothing for them; the offshore areas have rows of their own.
    CFloatField TaxData_Sch18::*field;
    ENUMTYPE_PROVINCE province;
} kCapitalGainsRefundIncomes[] = {
    {&TaxData_Sch18::fld_on_inc, PROVINCE_ON},           {&TaxData_Sch18::fld_MBInc, PROVINCE_MB},
    {&TaxData_Sch18::fld_xo_taxinc, PROVINCE_NL_OFFSHORE}, {&TaxData_Sch18::fld_nl_taxinc, PROVINCE_NL},
    {&TaxData_Sch18::fld_pe_taxinc, PROVINCE_PE},        {&TaxData_Sch18::fld_no_taxinc, PROVINCE_NS_OFFSHORE},
    {&TaxData_Sch18::fld_ns_taxinc, PROVINCE_NS},        {&TaxData_Sch18::fld_nb_taxinc, PROVINCE_NB},
    {&TaxData_Sch18::fld_sk_taxinc, PROVINCE_SK},        {&TaxData_Sch18::fld_bc_taxinc, PROVINCE_BC},
    {&TaxData_Sch18::fld_nt_taxinc, PROVINCE_NT},        {&TaxData_Sch18::fld_yt_taxinc, PROVINCE_YT},
    {&TaxData_Sch18::fld_nu_taxinc, PROVINCE_NU},
};

// Steps 64 to 75. The managers and Schedule 5 take turns: the managers work on the provincial
// forms, then Schedule 5 goes one stage further with the results. After the provincial total come
// the refundable credits, the T2's final calculation and the forms that copy from it.
void calculateProvincialAndFinal(Pass &p)
{
    TaxData_T2New &t2 = p.t2;
    T2AllProvTaxMgr *managers = p.doc.provincialManagers();
    auto *sch2 = p.get<TaxData_Sch2>(FORM_SCH2);
    auto *sch5 = p.get<TaxData_Sch5>(FORM_SCH5);
    auto *sch7 = p.get<TaxData_Sch7>(FORM_SCH7);

    // 64
    StruT2FedDataCluster cluster;
    // Gathers the federal amounts that the managers need for their first call. It follows the
    // whole of calculateCredits, so they get this pass's figures.
    p.doc.FillFedDataCluster(cluster);
    if (managers)
        managers->CalculateBefore_S5Step10(cluster);

    // 65
    if (sch5) {
        sch5->Calculate_Step10();
        // These food credits come from Schedule 2 and are placed before the next calls to the
        // managers and to Schedule 5.
        sch5->m_foodCreditNS = credit(of(sch2, &TaxData_Sch2::fld_263Credit));
        sch5->m_foodCreditON = credit(of(sch2, &TaxData_Sch2::fld_262Credit));
        sch5->m_foodCreditBC = credit(of(sch2, &TaxData_Sch2::fld_265Credit));
    }

    // 66
    if (managers)
        managers->CalculateBefore_S5StepB4RefundableCredit(&t2, sch5, sch7);
    if (sch5)
        sch5->Calculate_StepB4RefundableCredit();

    // 67
    p.doc.FillFedDataCluster(cluster);
    // The cluster has been filled a second time just above, because steps 65 and 66 have run since
    // the first filling.
    if (managers)
        managers->CalculateBefore_S5StepLast(cluster);

    // 68: a negative provincial total is a refund on line 812.
    t2.fld_Line760.m_value = 0.0;
    t2.fld_Line812.m_value = 0.0;
    if (sch5) {
        sch5->Calculate_StepLast();
        if (sch5->fld_255.m_value >= AMOUNT_EPSILON)
            t2.fld_Line760 = sch5->fld_255;
        else
            t2.fld_Line812.m_value = 0.0 - sch5->fld_255.m_value;
    }

    // 69
    auto *sch18 = p.get<TaxData_Sch18>(FORM_SCH18);
    if (sch18) {
        // Schedule 18 waits until now because it needs the tax payable and the provincial amounts
        // of the finished Schedule 5.
        sch18->fld_beforeB = t2.fld_TaxableInc;
        copyUnless(sch18->fld_D, t2.fld_Part1TaxPayable.m_value, sch18->fld_overwrite_D);
        sch18->m_jurisdiction = t2.fld_Line750.m_value;
        // Four fields of the schedule hold the same taxable income and are filled together to stay
        // equal.
        for (CFloatField *income : {&sch18->fld_total_inc, &sch18->fld_Z_1, &sch18->fld_TotalInc, &sch18->fld_QQ_1})
            *income = t2.fld_TaxableInc;
        sch18->fld_BB.m_value = of(sch5, &TaxData_Sch5::fld_ON_G6);
        sch18->fld_CC.m_value = of(sch5, &TaxData_Sch5::fld_ON_J6);
        sch18->fld_SS.m_value = of(sch5, &TaxData_Sch5::fld_MB_C7);
        sch18->fld_TT.m_value = of(sch5, &TaxData_Sch5::fld_MB_D7);
        // The table pairs each field with its province, so another province needs only another
        // row.
        for (const auto &row : kCapitalGainsRefundIncomes)
            (sch18->*row.field).m_value = CProvincialTaxManager::getProvTaxIncome(&t2, sch5, row.province);
        sch18->Calculate();
    }
    t2.fld_Line788.m_value = credit(of(sch18, &TaxData_Sch18::fld_190));
    t2.fld_Line808.m_value = credit(of(sch18, &TaxData_Sch18::fld_290));

    // 70
    auto *sch63 = p.get<TaxData_Sch63>(FORM_SCH63);
    if (sch63) {
        // Comes before the loop, which hands fld_100 to the province of a return with a single
        // jurisdiction.
        sch63->CalculateGrossFarmingExpense();
        for (const FuelChargeProvince &row : kFuelChargeProvinces) {
            // Zeroing these two fields keeps amounts from an earlier allocation from counting for
            // a province that has dropped out.
            if (!p.doc.IsProvinceInvolved(row.code)) {
                (sch63->*row.c).m_value = 0.0;
                (sch63->*row.f).m_value = 0.0;
            } else if (sch5 && sch5->m_jurisdiction == PROVINCE_MULTIPLE) {
                sch63->*row.b = sch5->*row.columnD;
                // This field and fld_colG carry no province in their names: each row receives the
                // same pair, next to its own columns D and B.
                sch63->*row.c = sch5->fld_colH;
                sch63->*row.e = sch5->*row.columnB;
                sch63->*row.f = sch5->fld_colG;
            } else {
                sch63->*row.a = sch63->fld_100;
            }
        }
        sch63->Calculate();
    }
    t2.fld_Line795.m_value = credit(of(sch63, &TaxData_Sch63::fld_495));

    // 71
    double filmCredits = 0.0;
    // Each form's credit is floored before it is added, so a negative one does not reduce the
    // others: 300 and -50 give 300. The T1177 forms below follow the same rule.
    for (TaxData_T1131 *t1131 : formsOfType<TaxData_T1131>(p.doc, FORM_T1131)) {
        t1131->Calculate();
        filmCredits += credit(t1131->fld_620.m_value);
    }
    t2.fld_Line796.m_value = filmCredits;
    double serviceCredits = 0.0;
    for (TaxData_T1177 *t1177 : formsOfType<TaxData_T1177>(p.doc, FORM_T1177)) {
        t1177->Calculate();
        serviceCredits += credit(t1177->fld_620.m_value);
    }
    t2.fld_Line797.m_value = serviceCredits;

    // 72
    auto *sch58 = p.get<TaxData_Sch58>(FORM_SCH58);
    if (sch58)
        sch58->Calculate();
    t2.fld_Line798.m_value = credit(of(sch58, &TaxData_Sch58::fld_credit));

    // 73
    t2.CalculateFinal();

    // 74
    if (auto *gst = p.get<CTaxData_GST_Return>(FORM_GST))
        gst->Calculate();

    // 75
    t2.m_hasT183Corp = false;
    // Cleared before the lookup, so that a return without the form does not keep an earlier
    // signing time.
    t2.m_t183SignedTime = QDateTime();
    if (auto *t183 = p.get<TaxData_T183Corp>(FORM_T183CORP)) {
        // The form repeats T2 lines and therefore comes after CalculateFinal; copied earlier, it
        // could differ from the return.
        t183->fld_300 = t2.fld_NetInc;
        t183->fld_IsAmended.m_value = t2.fld_bAmendedReturn.m_value == 0 ? 1 : 0;
        t183->fld_700 = t2.fld_Line700;
        t183->fld_705 = t2.fld_Line705;
        t183->fld_710 = t2.fld_Line710;
        t183->fld_712 = t2.fld_Line712;
        t183->fld_716 = t2.fld_Line716;
        t183->fld_720 = t2.fld_Line720;
        t183->fld_724 = t2.fld_Line724;
        t183->fld_728 = t2.fld_Line728;
        t183->fld_760 = t2.fld_Line760;
        t183->fld_770 = t2.fld_Line770;
        t183->Calculate();
        t2.m_t183SignedTime = t183->fld_ws_ESignedDate.m_dateTime;
        t2.m_hasT183Corp = true;
    }
}

} // namespace

int IndividualTaxData::Calculate(CTaxData_Form *changed)
{
    if (!t2Data())
        return 0;
    CalculateForms(changed, 0);
    // Placed between the passes: the first one finds the credits, and a Schedule 31 added here is
    // then calculated by the second.
    const int claimed = AddSchedule31IfCreditsClaimed();
    CalculateForms(changed, 0);
    // Runs after the last pass, so the summary is filled from the settled amounts.
    FillSummaryForm();
    return claimed;
}

// One pass over the return. It does nothing without a T2, and it ends by leaving its results in
// the forms themselves, which is how the next pass picks them up.
void IndividualTaxData::CalculateForms(CTaxData_Form *, int)
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return;
    Pass p(*this, *t2);
    // The number and the name are fetched once and must be set before the stages, which copy them
    // into the schedules.
    t2->getFullBN(p.bn);
    p.name = t2->fld_CorpName2.m_value;

    // The five stages are one long sequence cut into parts. Each relies on values that the earlier
    // ones left in the forms and in the Pass, so they cannot be reordered.
    calculateStatements(p);
    calculateBeforeSchedule1(p);
    calculateIncome(p);
    calculateCredits(p);
    calculateProvincialAndFinal(p);
}

// A mandatory form is needed in any case. Beyond that only Schedule 1 can be called for by
// amounts, and a single non-zero one on Schedule 8, Schedule 10 or the T661 is enough. Nothing is
// added here; step 14 does that.
bool IndividualTaxData::IsFormNeeded(ENUMTYPE_FORM formType)
{
    if (IsFormMandatory(3, PROVINCE_NONE, formType))
        return true;
    if (formType != FORM_SCH1)
        return false;
    // The amounts are tested one by one and not as a sum, so a recapture and a deduction of the
    // same size still count. When step 14 asks, step 13 has just calculated Schedules 8 and 10.
    if (auto *sch8 = form<TaxData_Sch8>(FORM_SCH8))
        if (isNonZero(sch8->fld_Recapture.m_value) || isNonZero(sch8->fld_TerminalLoss.m_value)
            || isNonZero(sch8->fld_CCA.m_value))
            return true;
    if (auto *sch10 = form<TaxData_Sch10>(FORM_SCH10))
        if (isNonZero(sch10->fld_410.m_value) || isNonZero(sch10->fld_250_after.m_value))
            return true;
    // The T661 is calculated in step 21, after step 14 has asked, so an amount that first appears
    // there calls for Schedule 1 in the next pass.
    if (auto *t661 = form<TaxData_T661>(FORM_T661))
        if (isNonZero(t661->fld_460.m_value))
            return true;
    return false;
}
