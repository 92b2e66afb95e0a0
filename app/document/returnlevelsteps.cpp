// The steps that belong to the return rather than to one form: values moved
// between forms, forms that repeat the return's identification, and the T2
// return's questions about attached schedules.
#include "document/individualtaxdata.h"

#include "document/documenthost.h"
#include "document/returnsteps_p.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"

#include <string>
#include <unordered_map>

using namespace returnsteps;

namespace {

// The T2 box of each attached schedule, in the order they are synchronised.
const IndividualTaxData::ScheduleFlag kScheduleFlags[] = {
    {ENUMTYPE_FORM(17), "fld_Line150"},  {ENUMTYPE_FORM(30), "fld_Line160"},  {ENUMTYPE_FORM(47), "fld_Line161"},
    {ENUMTYPE_FORM(27), "fld_Line151"},  {ENUMTYPE_FORM(13), "fld_Line162"},  {ENUMTYPE_FORM(44), "fld_Line163"},
    {ENUMTYPE_FORM(23), "fld_Line164"},  {ENUMTYPE_FORM(24), "fld_Line165"},  {ENUMTYPE_FORM(29), "fld_Line168"},
    {ENUMTYPE_FORM(31), "fld_Line169"},  {ENUMTYPE_FORM(34), "fld_Line170"},  {ENUMTYPE_FORM(8), "fld_Line173"},
    {ENUMTYPE_FORM(170), "fld_Line180"}, {ENUMTYPE_FORM(2), "fld_Line201"},   {ENUMTYPE_FORM(3), "fld_Line202"},
    {ENUMTYPE_FORM(4), "fld_Line203"},   {ENUMTYPE_FORM(5), "fld_Line204"},   {ENUMTYPE_FORM(18), "fld_Line206"},
    {ENUMTYPE_FORM(7), "fld_Line207"},   {ENUMTYPE_FORM(12), "fld_Line208"},  {ENUMTYPE_FORM(21), "fld_Line212"},
    {ENUMTYPE_FORM(22), "fld_Line213"},  {ENUMTYPE_FORM(14), "fld_Line216"},  {ENUMTYPE_FORM(25), "fld_Line217"},
    {ENUMTYPE_FORM(26), "fld_Line218"},  {ENUMTYPE_FORM(28), "fld_Line220"},  {ENUMTYPE_FORM(15), "fld_Line221"},
    {ENUMTYPE_FORM(32), "fld_Line227"},  {ENUMTYPE_FORM(35), "fld_Line231"},  {ENUMTYPE_FORM(163), "fld_Line232"},
    {ENUMTYPE_FORM(40), "fld_Line238"},  {ENUMTYPE_FORM(42), "fld_Line242"},  {ENUMTYPE_FORM(43), "fld_Line243"},
    {ENUMTYPE_FORM(45), "fld_Line244"},  {ENUMTYPE_FORM(41), "fld_Line250"},  {ENUMTYPE_FORM(138), "fld_Line253"},
    {ENUMTYPE_FORM(139), "fld_Line254"}, {ENUMTYPE_FORM(210), "fld_Line272"}, {ENUMTYPE_FORM(173), "fld_Line259"},
    {ENUMTYPE_FORM(165), "fld_Line262"}, {ENUMTYPE_FORM(166), "fld_Line263"}, {ENUMTYPE_FORM(50), "fld_Line265"},
    {ENUMTYPE_FORM(48), "fld_Line268"},  {ENUMTYPE_FORM(49), "fld_Line269"},  {ENUMTYPE_FORM(216), "fld_Line273"},
    {ENUMTYPE_FORM(215), "fld_Line274"}, {ENUMTYPE_FORM(222), "fld_Line276"}, {ENUMTYPE_FORM(232), "fld_Line277"},
    {ENUMTYPE_FORM(239), "fld_Line278"}, {ENUMTYPE_FORM(240), "fld_Line279"},
};

const int kMaxScheduleFlags = 100;
const double kLargeCorporationCapital = 10000000.0;

// The Schedule 5 lines that take the extra-provincial foreign tax credits.
struct ForeignTaxLine {
    CFloatField TaxData_Sch5::*line;
    ENUMTYPE_PROVINCE province;
    ENUMTYPE_PROVINCE offshore; // PROVINCE_NONE when the province has none
};

// Alberta has no row, so an amount summed for it reaches no Schedule 5 line here. A province with
// an offshore area puts both sums on one line: 400 for PROVINCE_NL and 100 for
// PROVINCE_NL_OFFSHORE store 500 in fld_NL_501.
const ForeignTaxLine kForeignTaxLines[] = {
    {&TaxData_Sch5::fld_NL_501, PROVINCE_NL, PROVINCE_NL_OFFSHORE},
    {&TaxData_Sch5::fld_PE_528, PROVINCE_PE, PROVINCE_NONE},
    {&TaxData_Sch5::fld_NS_554, PROVINCE_NS, PROVINCE_NS_OFFSHORE},
    {&TaxData_Sch5::fld_NB_576, PROVINCE_NB, PROVINCE_NONE},
    {&TaxData_Sch5::fld_ON_408, PROVINCE_ON, PROVINCE_NONE},
    {&TaxData_Sch5::fld_MB_601, PROVINCE_MB, PROVINCE_NONE},
    {&TaxData_Sch5::fld_SK_625, PROVINCE_SK, PROVINCE_NONE},
    {&TaxData_Sch5::fld_BC_650, PROVINCE_BC, PROVINCE_NONE},
    {&TaxData_Sch5::fld_YT_676, PROVINCE_YT, PROVINCE_NONE},
    {&TaxData_Sch5::fld_NT_701, PROVINCE_NT, PROVINCE_NONE},
    {&TaxData_Sch5::fld_NU_730, PROVINCE_NU, PROVINCE_NONE},
};

} // namespace

namespace returnsteps {

// Finds fields by name in one pass over the form. The result has one slot per entry of names, in
// the same order, and null where the form has no such field. The pointers refer to the form's own
// fields and must not outlive them.
std::vector<CField *> resolveFields(CTaxData_Form &form, const std::vector<const char *> &names)
{
    std::unordered_map<std::string, size_t> rows;
    // emplace keeps the first row of a repeated name and the second would stay null, so the names
    // passed must be distinct.
    for (size_t i = 0; i < names.size(); ++i)
        rows.emplace(names[i], i);
    std::vector<CField *> fields(names.size(), nullptr);
    for (CField *field : form.m_fields) {
        if (!field)
            continue;
        const auto row = rows.find(field->m_name);
        if (row != rows.end())
            fields[row->second] = field;
    }
    return fields;
}

// A null pointer fails both casts and reads as not ticked, so a slot that resolveFields left empty
// can be passed in.
bool isBoxTicked(const CField *box)
{
    if (auto *flag = dynamic_cast<const CBoolField *>(box))
        return flag->m_value != 0;
    if (auto *number = dynamic_cast<const CIntField *>(box))
        return number->m_value != 0;
    return false;
}

// Writes 1 or 0 into either kind of box. A null pointer or a field of another type fails both
// casts and nothing is written, so callers need not check that the form has the box.
void setBox(CField *box, bool ticked)
{
    if (auto *flag = dynamic_cast<CBoolField *>(box))
        flag->m_value = ticked ? 1 : 0;
    else if (auto *number = dynamic_cast<CIntField *>(box))
        number->m_value = ticked ? 1 : 0;
}

} // namespace returnsteps

// Starts again from a count of zero, so a second call rebuilds the list instead of appending to
// it. SyncAttachedScheduleBoxes calls it while the count is 0.
void IndividualTaxData::buildScheduleFlags()
{
    m_scheduleFlagCount = 0;
    for (const ScheduleFlag &flag : kScheduleFlags) {
        if (m_scheduleFlagCount >= kMaxScheduleFlags)
            break;
        m_scheduleFlags[m_scheduleFlagCount++] = flag;
    }
}

// Brings the T2 boxes in line with the forms the return holds, clearing as well as ticking. It
// runs before a return is stored and within CalculateInformationForms. The result is 0 with or
// without a T2, so it tells the caller nothing.
int IndividualTaxData::SyncAttachedScheduleBoxes()
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return 0;
    if (m_scheduleFlagCount == 0)
        buildScheduleFlags();

    // names, boxes and m_scheduleFlags share one index. Leaving out or reordering a name here
    // would set the wrong boxes in the loop below.
    std::vector<const char *> names;
    for (int i = 0; i < m_scheduleFlagCount; ++i)
        names.push_back(m_scheduleFlags[i].fieldName);
    const std::vector<CField *> boxes = resolveFields(*t2, names);
    for (int i = 0; i < m_scheduleFlagCount; ++i) {
        // A missing schedule gives a null pointer and clears its box; one that is present but
        // reports that it skips the Netfile output clears it too.
        CTaxData_Form *schedule = getFormData(m_scheduleFlags[i].formType, false);
        // The T1135 counts when present, whatever it files.
        const bool attached = schedule
            && (m_scheduleFlags[i].formType == FORM_T1135 || !schedule->shouldSkipWriteNetfile());
        setBox(boxes[size_t(i)], attached);
    }

    auto *sch5 = form<TaxData_Sch5>(FORM_SCH5);
    t2->fld_Line205.m_value = sch5 && sch5->shouldClaimT2Line205() ? 1 : 0;
    if (auto *sch33 = form<TaxData_Sch33>(FORM_SCH33))
        t2->fld_Line233.m_value = sch33->fld_690.m_value - kLargeCorporationCapital >= AMOUNT_EPSILON ? 1 : 0;
    return 0;
}

// Amounts flow one way: each Schedule 71 and 72 is calculated, becomes a row of Schedule 73, and
// the results of that sheet go to Schedules 1 and 6. Each stage reads what the one before has just
// computed, so the order must stay.
void IndividualTaxData::CalculatePartnershipSchedules()
{
    int partnerships = 0;
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList)) {
        if (entry->formType != FORM_SCH71 && entry->formType != FORM_SCH72)
            continue;
        if (auto *inclusion = dynamic_cast<CPartnershipInclusionData *>(entry->data)) {
            inclusion->Calculate();
            ++partnerships;
        }
    }
    if (partnerships == 0)
        return;

    // This may add an entry to m_formList, so it stands between the two walks over the list; an
    // insertion during a walk could invalidate its iterators.
    STRUCT_TAXFORM_ENTRY *summaryEntry = FindForm(FORM_SCH73, 0, true);
    auto *sch73 = summaryEntry ? dynamic_cast<TaxData_Sch73 *>(summaryEntry->data) : nullptr;
    if (!sch73)
        return;
    // row moves on only when a form is really applied, which keeps the rows free of gaps. A 71, a
    // 72 and another 71 take rows 0, 1 and 2 and leave row at 3, the first index to clear.
    int row = 0;
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList)) {
        if (entry->formType == FORM_SCH71) {
            if (auto *sch71 = dynamic_cast<TaxData_Sch71 *>(entry->data))
                sch73->applySch71Data(row++, sch71);
        } else if (entry->formType == FORM_SCH72) {
            if (auto *sch72 = dynamic_cast<TaxData_Sch72 *>(entry->data))
                sch73->applySch72Data(row++, sch72);
        }
    }
    // Later rows may still hold partnerships from an earlier, longer run, so they are cleared
    // before the sheet is calculated.
    sch73->clearFromIndexEntry(row);
    sch73->Calculate();

    const double line130 = sch73->getF130Sch1();
    // One non-zero amount is enough to write both lines, so a zero beside it replaces an older
    // value. With both at zero Schedule 1 is not asked for.
    if (isNonZero(line130) || isNonZero(sch73->fld_3C.m_value)) {
        if (auto *sch1 = dynamic_cast<TaxData_Sch1 *>(getFormData(FORM_SCH1, true))) {
            sch1->fld_130.m_value = line130;
            sch1->fld_131.m_value = sch73->fld_3C.m_value;
        }
    }
    const double line899 = sch73->getForF899Sch6();
    const double line901 = sch73->getForF901Sch6();
    if (isNonZero(line899) || isNonZero(line901)) {
        if (auto *sch6 = dynamic_cast<TaxData_Sch6 *>(getFormData(FORM_SCH6, true))) {
            sch6->fld_899_a.m_value = line899;
            sch6->fld_901_a.m_value = line901;
        }
    }
}

// Sums credits by province from the worksheets and from Schedule 21's own provincial part, then
// overwrites the Schedule 5 lines. Worksheets of 300 and 200 for one province and 100 on Schedule
// 21 itself give 600; a listed province without credits gets 0.
void IndividualTaxData::CalculateExtraProvincialWorksheets()
{
    double sums[ENUMTYPE_PROVINCE_COUNT] = {};
    // The province code comes from a form field, so it is checked before it indexes sums; an
    // amount with a code outside the array is dropped.
    auto addTo = [&sums](int province, double amount) {
        if (province >= 0 && province < ENUMTYPE_PROVINCE_COUNT)
            sums[province] += amount;
    };
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    auto *sch21 = form<TaxData_Sch21>(FORM_SCH21);

    int worksheets = 0;
    for (TaxData_Sch21_ExtraProv *ws : formsOfType<TaxData_Sch21_ExtraProv>(*this, FORM_SCH21_EXTRAPROV)) {
        // The income must be in place before Calculate02 runs, and fld_Part9_J is read only after
        // it.
        ws->fld_TaxIncFromT2.m_value = of(t2, &TaxData_T2New::fld_TaxableInc);
        ws->Calculate02(sch21);
        addTo(ws->fld_Part9_prov.m_value, ws->fld_Part9_J.m_value);
        ++worksheets;
    }

    if (sch21) {
        // Schedule 21 carries one province of its own. With a code outside PROVINCE_AB to
        // PROVINCE_YT its provincial Part 9 is not calculated and adds nothing.
        const int province = sch21->fld_Part9_prov.m_value;
        if (province >= PROVINCE_AB && province <= PROVINCE_YT) {
            sch21->CalculatePart9_Prov();
            addTo(province, sch21->fld_Part9_J.m_value);
        }
        if (auto *sch1 = form<TaxData_Sch1>(FORM_SCH1))
            sch1->fld_407.m_value = sch21->totalNonBusiTaxDeducted;
    }

    if (auto *sch5 = form<TaxData_Sch5>(FORM_SCH5)) {
        for (const ForeignTaxLine &line : kForeignTaxLines)
            (sch5->*line.line).m_value = sums[line.province] + (line.offshore ? sums[line.offshore] : 0.0);
    }

    if (worksheets > 0)
        FindForm(FORM_SCH21, 0, true);
}

// Hands out pointers to forms that stay in the return. A form the return does not hold leaves
// null, and the cluster must be filled again once forms are added or removed.
void IndividualTaxData::FillFedDataCluster(StruT2FedDataCluster &out)
{
    out.pT2 = form<TaxData_T2New>(FORM_T2);
    out.pSch1 = form<TaxData_Sch1>(FORM_SCH1);
    out.pSch4 = form<TaxData_Sch4>(FORM_SCH4);
    out.pSch5 = form<TaxData_Sch5>(FORM_SCH5);
    out.pSch6 = form<TaxData_Sch6>(FORM_SCH6);
    out.pSch7 = form<TaxData_Sch7>(FORM_SCH7);
    out.pSch8 = form<TaxData_Sch8>(FORM_SCH8);
    out.pSch21 = form<TaxData_Sch21>(FORM_SCH21);
    out.pSch27 = form<TaxData_Sch27>(FORM_SCH27);
    out.pSch31 = form<TaxData_Sch31>(FORM_SCH31);
    out.pSch38 = form<TaxData_Sch38>(FORM_SCH38);
    out.pT661 = form<TaxData_T661>(FORM_T661);
}

bool IndividualTaxData::IsProvinceInvolved(ENUMTYPE_PROVINCE province)
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return false;
    // Codes up to PROVINCE_NL_OFFSHORE name a single jurisdiction and must match exactly, so a T2
    // set to PROVINCE_NL answers no for PROVINCE_NL_OFFSHORE. A higher code leaves the decision to
    // Schedule 5, and without that schedule the answer is no.
    const int jurisdiction = t2->fld_Line750.m_value;
    if (jurisdiction <= PROVINCE_NL_OFFSHORE)
        return jurisdiction == province;
    auto *sch5 = form<TaxData_Sch5>(FORM_SCH5);
    return sch5 && sch5->isProvInvolvedIfT2SpecifiesMultiJuri(province);
}

// Returns 1 when a credit is claimed, even if Schedule 31 was there already. Each amount is tested
// by itself and not as a sum, so 50 and -50 still count as claims.
int IndividualTaxData::AddSchedule31IfCreditsClaimed()
{
    auto *sch75 = form<TaxData_Sch75>(FORM_SCH75);
    auto *sch76 = form<TaxData_Sch76>(FORM_SCH76);
    auto *sch77 = form<TaxData_Sch77>(FORM_SCH77);
    auto *sch78 = form<TaxData_Sch78>(FORM_SCH78);
    const double amounts[] = {
        of(sch75, &TaxData_Sch75::fld_165), of(sch75, &TaxData_Sch75::fld_245),
        of(sch76, &TaxData_Sch76::fld_155), of(sch76, &TaxData_Sch76::fld_245),
        of(sch77, &TaxData_Sch77::fld_165), of(sch77, &TaxData_Sch77::fld_550),
        of(sch78, &TaxData_Sch78::fld_AmountA),
    };
    if (std::none_of(std::begin(amounts), std::end(amounts), isNonZero))
        return 0;
    FindForm(FORM_SCH31, 0, true);
    return 1;
}

// Copies results and computes none of the T2's, so the T2 has to be calculated beforehand. The
// summary's own Calculate comes last, after the provincial manager has filled in its part.
void IndividualTaxData::FillSummaryForm()
{
    STRUCT_TAXFORM_ENTRY *entry = FindForm(FORM_SUMMARY, 0, true);
    auto *summary = entry ? dynamic_cast<TaxData_T1KSNew *>(entry->data) : nullptr;
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!summary || !t2)
        return;

    summary->fld_BusiNumber.m_value = fullBN(*t2);
    summary->fld_BusiName = t2->fld_CorpName2;
    summary->fld_TaxYearStart = t2->fld_StartDate;
    summary->fld_TaxYearEnd = t2->fld_EndDate;
    summary->fld_Addr = t2->fld_HeadOfficeAddr1;
    summary->fld_LargerCity.m_value = t2->fld_HeadOfficeCity.m_value + CString(", ")
        + t2->fld_HeadOfficeProv_Print.m_value + CString(" ") + t2->fld_HeadOfficePostcode.m_value;
    summary->fld_Phone = t2->fld_Phone;

    const DocumentHost &host = documentHost();
    summary->fld_profname.m_value = hostText(host.preparerName);
    summary->fld_profphone.m_value = hostText(host.businessPhone);
    summary->fld_profaddr1.m_value = hostText(host.businessAddr);
    summary->fld_profaddr2.m_value = hostText(host.businessCity) + CString(" ") + hostText(host.businessProv);
    summary->fld_profaddr3.m_value = hostText(host.businessPostcode);

    summary->fld_AuthPerson.m_value = t2->fld_FirstName.m_value + CString(" ") + t2->fld_LastName.m_value;
    summary->fld_Refund = t2->fld_Refund;
    summary->fld_FileStatus = t2->fld_FileStatus;
    summary->fld_Balance = t2->fld_Balance;
    // Status 1 and 3 carry the confirmation code over; any other blanks it, so a code from an
    // earlier state does not linger.
    const int status = t2->fld_FileStatus.m_value;
    summary->fld_ConfirmCode.m_value = status == 1 || status == 3 ? t2->fld_ConfirmCode.m_value : CString();
    summary->fld_FileDate = t2->fld_FileDate;
    summary->fld_BusinessLimit = t2->fld_410;
    summary->fld_400 = t2->fld_IncomeFromActiveBusiness;
    summary->fld_700 = t2->fld_Line700;
    summary->fld_712 = t2->fld_Line712;
    summary->fld_netincome = t2->fld_NetInc;
    summary->fld_taxincome = t2->fld_TaxableInc;
    summary->fld_fedtax = t2->fld_TotalFedTax;
    summary->fld_provtax = t2->fld_Line760;
    summary->fld_totaltax = t2->fld_Line770;

    if (m_pProvMgr)
        m_pProvMgr->FillSummaryPage(summary);
    summary->Calculate();
}

// Does nothing without a T2, the source of the identification copied below. Forms looked up with
// form<> are skipped when the return lacks them, while the two GIFI schedules of step 1 are asked
// for outright.
void IndividualTaxData::CalculateInformationForms()
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return;

    // 1
    FindGIFISchedule(GIFI_SUMMARY_INCOME, 0, true);
    if (auto *notes = dynamic_cast<TaxData_GIFI_NotesCheckList *>(FindGIFISchedule(GIFI_NOTES_CHECKLIST, 0, true)))
        notes->Calculate();

    // 2
    SyncAttachedScheduleBoxes();
    const CString bn = fullBN(*t2);

    // 3
    if (auto *sch9 = form<TaxData_Sch9>(FORM_SCH9))
        sch9->Calculate();
    if (auto *sch14 = form<TaxData_Sch14>(FORM_SCH14))
        sch14->Calculate();
    if (auto *sch15 = form<TaxData_Sch15>(FORM_SCH15))
        sch15->Calculate();
    if (auto *sch22 = form<TaxData_Sch22>(FORM_SCH22))
        sch22->Calculate();

    // 4
    if (auto *sch24 = form<CTaxData_Sch24>(FORM_SCH24))
        sch24->m_bFirstYearAfterAmalgamation = t2->fld_FirstYearAmaiga.m_value == 0;

    // 5
    if (auto *sch29 = form<TaxData_Sch29>(FORM_SCH29))
        sch29->Calculate();

    // 6
    if (auto *sch49 = form<TaxData_Sch49>(FORM_SCH49)) {
        sch49->fld_CalYear.m_value = yearText(t2->fld_EndDate.m_date);
        sch49->fld_CorpName_1 = t2->fld_CorpName2;
        sch49->fld_BN_1.m_value = bn;
        sch49->fld_bCCPC_1.m_value = t2->isCCPC() ? 1 : 0;
        sch49->Calculate();
    }

    // 7
    if (auto *sch50 = form<TaxData_Sch50>(FORM_SCH50)) {
        sch50->fld_CorpName2 = t2->fld_CorpName2;
        sch50->fld_BusiNumber.m_value = bn;
        sch50->fld_TaxYearEnd = t2->fld_EndDate;
        sch50->Calculate();
    }

    // 8
    if (auto *sch59 = form<TaxData_Sch59>(FORM_SCH59))
        sch59->Calculate();
    if (auto *sch88 = form<TaxData_Sch88>(FORM_SCH88))
        sch88->Calculate();
    if (auto *sch89 = form<TaxData_Sch89>(FORM_SCH89))
        sch89->Calculate();
    if (auto *sch91 = form<TaxData_Sch91>(FORM_SCH91))
        sch91->Calculate();
    if (auto *sch97 = form<TaxData_Sch97>(FORM_SCH97))
        sch97->Calculate();

    // 9
    auto *t1134 = form<TaxData_T1134>(FORM_T1134);
    // Claim type 0 takes name, numbers and dates from the T2; other types keep what the form
    // holds. This must precede the supplements, which copy from the T1134 and not from the T2.
    if (t1134 && t1134->fld_ClaimType.m_value == 0) {
        t1134->fld_CorpName = t2->fld_CorpName2;
        t1134->fld_BN1 = t2->fld_BN1;
        t1134->fld_BN2 = t2->fld_BN2;
        t1134->fld_fromdate = t2->fld_StartDate;
        t1134->fld_todate = t2->fld_EndDate;
    }
    // Gathered once so that all counts agree: three supplements get indexes 1 to 3, a total of 3
    // each, and a 3 on the T1134.
    const std::vector<TaxData_T1134Supplement *> supplements =
        formsOfType<TaxData_T1134Supplement>(*this, FORM_T1134_SUPPLEMENT);
    int number = 0;
    for (TaxData_T1134Supplement *supplement : supplements) {
        supplement->fld_indexSlip.m_value = ++number;
        if (!t1134) {
            supplement->fld_sumStatus.m_value = 0;
        } else {
            supplement->fld_sumStatus.m_value = t1134->fld_Amended.m_value ? 1 : 0;
            // A supplement keeps business or partnership numbers, and the other pair is emptied so
            // that a changed claim type leaves no old number behind. Type 1 on the T1134 becomes 2
            // here; types other than 0 and 1 leave the supplement's type and numbers alone.
            if (t1134->fld_ClaimType.m_value == 0) {
                supplement->fld_ClaimType.m_value = 0;
                supplement->fld_BN1 = t1134->fld_BN1;
                supplement->fld_BN2 = t1134->fld_BN2;
                supplement->fld_PN1.m_value.Empty();
                supplement->fld_PN2.m_value.Empty();
            } else if (t1134->fld_ClaimType.m_value == 1) {
                supplement->fld_ClaimType.m_value = 2;
                supplement->fld_BN1.m_value.Empty();
                supplement->fld_BN2.m_value.Empty();
                supplement->fld_PN1 = t1134->fld_PN1;
                supplement->fld_PN2 = t1134->fld_PN2;
            }
            supplement->fld_fromdate = t1134->fld_fromdate;
            supplement->fld_todate = t1134->fld_todate;
        }
        supplement->Calculate();
    }
    for (TaxData_T1134Supplement *supplement : supplements)
        supplement->fld_TotalSlips.m_value = double(supplements.size());
    if (t1134) {
        t1134->fld_NumOfT1134Supps.m_value = double(supplements.size());
        t1134->Calculate();
    }

    // 10
    if (auto *t1135 = form<TaxData_T1135New>(FORM_T1135)) {
        // Any claim type but 0 keeps the identity already on the form.
        if (t1135->fld_ClaimType.m_value == 0) {
            t1135->fld_CorpName = t2->fld_CorpName2;
            t1135->fld_BN1 = t2->fld_BN1;
            t1135->fld_BN2 = t2->fld_BN2;
        }
        t1135->Calculate01();
    }

    // 11
    if (auto *t1145 = form<TaxData_T1145>(FORM_T1145))
        t1145->Calculate();

    // 12
    if (auto *rc59 = form<TaxData_RC59>(FORM_RC59)) {
        rc59->fld_BusiNum = t2->fld_BN1;
        rc59->Calculate();
    }
    if (auto *rc59x = form<TaxData_RC59X>(FORM_RC59X)) {
        rc59x->fld_BusiNum = t2->fld_BN1;
        rc59x->Calculate();
    }
}

void IndividualTaxData::CalculateSlips()
{
    for (STRUCT_SLIP_ENTRY *slip : qAsConst(m_slipList))
        if (slip->data)
            slip->data->Calculate02();
}

// A form type can occur several times, so entries that lack the field or hold zero are passed over
// until one has an amount. A false result does not tell a missing form from a zero.
bool IndividualTaxData::HasFormAmount(ENUMTYPE_FORM formType, int fieldNumber)
{
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList)) {
        if (entry->formType != formType || !entry->data)
            continue;
        double value = 0.0;
        if (entry->data->getFloatField(fieldNumber, value) && isNonZero(value))
            return true;
    }
    return false;
}

// One yes from Schedule 9, 31 or 49 is enough; a no or a missing schedule passes the question on
// to the next.
bool IndividualTaxData::IsAssociatedCorporation()
{
    if (auto *sch9 = form<TaxData_Sch9>(FORM_SCH9))
        if (sch9->isAssociatedWithBN())
            return true;
    if (auto *sch31 = form<TaxData_Sch31>(FORM_SCH31))
        if (sch31->isAssociated())
            return true;
    if (auto *sch49 = form<TaxData_Sch49>(FORM_SCH49))
        return sch49->isAssociatedWithBN();
    return false;
}

// Returns how many messages this call added, not the length of the list: with three already there
// and one added it gives 1.
int IndividualTaxData::CheckGIFIBalanceSheetCounts(std::list<CString> &messages)
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return 0;
    const size_t before = messages.size();
    // In fld_FirstYearAmaiga 0 means yes, as the Schedule 24 step reads it. With both first-year
    // fields non-zero no opening balance is wanted and a count of 1 brings a message; with either
    // at 0 exactly one is wanted, so 0 and 2 both bring one.
    if (t2->fld_FirstYearIncorp.m_value != 0 && t2->fld_FirstYearAmaiga.m_value != 0) {
        if (t2->m_gifiOpeningBalanceCount > 0)
            messages.push_back(CString("Opening Balance GIFI schedule 101 is not needed."));
    } else if (t2->m_gifiOpeningBalanceCount != 1) {
        messages.push_back(CString("There should be one and only one Opening Balance GIFI schedule 101 in T2 return."));
    }
    // The closing balance sheet is counted only when fld_Inactive holds 1; other values leave it
    // unchecked.
    if (t2->fld_Inactive.m_value == 1 && t2->m_gifiBalanceSheetCount != 1)
        messages.push_back(CString("There should one and only one Closing Balance GIFI Schedule 100 in T2 return."));
    return int(messages.size() - before);
}

// The findings arrive in needed alone. The result is 0 in every case, and without a provincial
// manager the list stays as it came.
int IndividualTaxData::CheckRequiredProvincialForms(unsigned char purpose, ProvNeededFormList &needed)
{
    if (m_pProvMgr)
        m_pProvMgr->AddNeededProvForms(purpose, needed, form<TaxData_T2New>(FORM_T2), form<TaxData_Sch5>(FORM_SCH5),
                                       form<TaxData_Sch23>(FORM_SCH23));
    return 0;
}
