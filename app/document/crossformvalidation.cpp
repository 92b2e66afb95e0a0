// Validation of a return: each form's own messages, the rules that look at
// several forms together, and the notices confirmed before a filing.
#include "document/individualtaxdata.h"

#include "document/returnsteps_p.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"
#include "widgets/msgdialogs.h"

#include <functional>

using namespace returnsteps;

namespace {

// T2 boxes on pages 2 and 3 whose schedule must file something.
struct AttachedBoxRule {
    // Goes into the message text only. The field itself is looked up by fieldName, so the two must
    // be kept in step by hand.
    int box;
    const char *fieldName;
    ENUMTYPE_FORM formType;
    const char *scheduleText;
};

// CheckAttachedScheduleBoxes pairs these rows with the resolved fields by position and reports in
// this order. A new row is picked up there without further change.
const AttachedBoxRule kAttachedBoxRules[] = {
    {150, "fld_Line150", FORM_SCH9, "schedule 9"},      {160, "fld_Line160", FORM_SCH23, "schedule 23"},
    {161, "fld_Line161", FORM_SCH49, "schedule 49"},    {151, "fld_Line151", FORM_SCH19, "schedule 19"},
    {162, "fld_Line162", FORM_SCH11, "schedule 11"},    {163, "fld_Line163", FORM_SCH44, "schedule 44"},
    {164, "fld_Line164", FORM_SCH14, "schedule 14"},    {165, "fld_Line165", FORM_SCH15, "schedule 15"},
    {168, "fld_Line168", FORM_SCH22, "schedule 22"},    {169, "fld_Line169", FORM_SCH25, "schedule 25"},
    {170, "fld_Line170", FORM_SCH29, "schedule 29"},    {173, "fld_Line173", FORM_SCH50, "schedule 50"},
    {180, "fld_Line180", FORM_SCH88, "schedule 88"},    {201, "fld_Line201", FORM_SCH1, "schedule 1"},
    {202, "fld_Line202", FORM_SCH2, "schedule 2"},      {203, "fld_Line203", FORM_SCH3, "schedule 3"},
    {204, "fld_Line204", FORM_SCH4, "schedule 4"},      {205, "fld_Line205", FORM_SCH5, "schedule 5"},
    {206, "fld_Line206", FORM_SCH6, "schedule 6"},      {207, "fld_Line207", FORM_SCH7, "schedule 7"},
    {208, "fld_Line208", FORM_SCH8, "schedule 8"},      {212, "fld_Line212", FORM_SCH12, "schedule 12"},
    {213, "fld_Line213", FORM_SCH13, "schedule 13"},    {218, "fld_Line218", FORM_SCH18, "schedule 18"},
    {220, "fld_Line220", FORM_SCH20, "schedule 20"},    {221, "fld_Line221", FORM_SCH21, "schedule 21"},
    {227, "fld_Line227", FORM_SCH27, "schedule 27"},    {231, "fld_Line231", FORM_SCH31, "schedule 31"},
    {232, "fld_Line232", FORM_T661, "form T661"},       {238, "fld_Line238", FORM_SCH38, "schedule 38"},
    {242, "fld_Line242", FORM_SCH42, "schedule 42"},    {243, "fld_Line243", FORM_SCH43, "schedule 43"},
    {254, "fld_Line254", FORM_T1177, "form T1177"},     {259, "fld_Line259", FORM_T1135, "form T1135"},
    {262, "fld_Line262", FORM_T1145, "form T1145"},     {263, "fld_Line263", FORM_T1146, "form T1146"},
    {265, "fld_Line265", FORM_SCH55, "Schedule 55"},    {268, "fld_Line268", FORM_SCH53, "Schedule 53"},
    {269, "fld_Line269", FORM_SCH54, "Schedule 54"},    {273, "fld_Line273", FORM_SCH63, "Schedule 63"},
    {274, "fld_Line274", FORM_SCH59, "Schedule 59"},    {276, "fld_Line276", FORM_SCH68, "Schedule 68"},
};

// Schedule 88 asks for internet activities only after this date.
const QDate kInternetActivitiesFrom(2014, 6, 30);

const char kT2Missing[] = "The T2 return is missing. Please add the T2 return to this tax return.";

// Both texts go in through one arg() call, so a percent sign followed by a digit in the first text
// is not mistaken for the place of the second.
CString format2(const char *format, const char *a, const char *b)
{
    return CString(QString::fromLatin1(format).arg(QString::fromLatin1(a), QString::fromLatin1(b)));
}

// Counts messages, not groups: groups of 2 and 3 messages give 5. With formTypesOnly set, a group
// counts only if its key is CROSS_FORM_GROUP or lies from 1 to ENUMTYPE_FORM_COUNT - 1; other
// groups stay in the list uncounted. GIFI groups are keyed by GIFI type, so ValidateReturn counts
// them without this filter.
int messageCount(const ValidationGroups &groups, bool formTypesOnly)
{
    int count = 0;
    for (const ValidationGroup &group : groups)
        if (!formTypesOnly || group.key == CROSS_FORM_GROUP || (group.key >= 1 && group.key < ENUMTYPE_FORM_COUNT))
            count += int(group.messages.size());
    return count;
}

// Shows the notices one by one; false at the first one declined, and the
// rest are not shown.
bool confirmEach(const std::list<CString> &notices, const std::function<bool(const QString &)> &ask)
{
    // An empty list is accepted without a question.
    for (const CString &notice : notices)
        if (!ask(notice.m_str))
            return false;
    return true;
}

bool askT2YesNo(const QString &text)
{
    return CT2YesNoContinueDlg::warnYesNoMsg(productTitle(), text);
}

} // namespace

// ------------------------------------------------------------ validation

int IndividualTaxData::ValidateReturn(unsigned char purpose, ValidationGroups &gifiGroups,
                                      ValidationGroups &formGroups)
{
    // Both collectors append, and the total is taken over the whole lists, so groups already there
    // on entry are counted too. Their return values are not used: ValidateGIFISchedules returns 0
    // whatever it finds, and CollectValidationErrors returns the cross-form messages alone.
    ValidateGIFISchedules(purpose, gifiGroups);
    CollectValidationErrors(purpose, formGroups);
    return messageCount(gifiGroups, false) + messageCount(formGroups, true);
}

int IndividualTaxData::ValidateReturn(unsigned char purpose, CString &, ValidationGroups &gifiGroups,
                                      ValidationGroups &formGroups)
{
    return ValidateReturn(purpose, gifiGroups, formGroups);
}

int IndividualTaxData::ValidateGIFISchedules(unsigned char purpose, ValidationGroups &gifiGroups)
{
    for (STRUCT_GIFI_ENTRY *entry : qAsConst(m_gifiList)) {
        // Of the GIFI types only last year's balance sheet is passed over; the other entries that
        // have data are validated.
        if (!entry->data || entry->gifiType == GIFI_BALANCE_PRIORYEAR)
            continue;
        ValidationGroup group;
        group.key = entry->gifiType;
        // As with the tax forms below, the messages are kept only if Validate returns true. The
        // group is made anew for each entry, so moving it into the list leaves nothing behind for
        // the next one.
        if (entry->data->Validate(purpose, group.messages))
            gifiGroups.push_back(std::move(group));
    }
    return 0;
}

// Runs in four steps: each form's own Validate, the preparation and attachment checks, the
// numbered rules R1 to R17, then filing of the cross-form group. The result counts that last group
// only; the forms' own messages must be read from formGroups. This is not a pure check, since
// slips are recalculated and the T2 boxes synchronised on the document itself.
int IndividualTaxData::CollectValidationErrors(unsigned char purpose, ValidationGroups &formGroups)
{
    // 1: a form whose Validate says no contributes nothing, whatever it appended.
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList)) {
        if (!entry->data)
            continue;
        ValidationGroup group;
        group.key = entry->formType;
        if (entry->data->Validate(purpose, group.messages))
            formGroups.push_back(std::move(group));
    }

    // 2
    if (!m_slipList.isEmpty())
        CalculateSlips();
    ValidationGroup cross;
    cross.key = CROSS_FORM_GROUP;
    // A reference into cross, so it must not be used once cross has been moved into formGroups.
    std::list<CString> &m = cross.messages;
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2) {
        // Every rule below reads the T2 return.
        m.push_back(CString(kT2Missing));
        formGroups.push_back(std::move(cross));
        return 1;
    }
    CheckGIFIBalanceSheetCounts(m);
    // The synchronisation has to come first, because the check after it looks at ticked boxes only
    // and would otherwise judge them as they stood before.
    SyncAttachedScheduleBoxes();
    CheckAttachedScheduleBoxes(m);

    // 3
    const CString bn = fullBN(*t2);
    // Any of these pointers may be null when the return lacks the form. A new rule must test its
    // pointer first, as those below do, or read the amount through of().
    auto *sch1 = form<TaxData_Sch1>(FORM_SCH1);
    auto *sch3 = form<TaxData_Sch3>(FORM_SCH3);
    auto *sch4 = form<TaxData_Sch4>(FORM_SCH4);
    auto *sch5 = form<TaxData_Sch5>(FORM_SCH5);
    auto *sch6 = form<TaxData_Sch6>(FORM_SCH6);
    auto *sch7 = form<TaxData_Sch7>(FORM_SCH7);
    auto *sch23 = form<TaxData_Sch23>(FORM_SCH23);
    auto *sch24 = form<CTaxData_Sch24>(FORM_SCH24);
    auto *sch31 = form<TaxData_Sch31>(FORM_SCH31);
    auto *t661 = form<TaxData_T661>(FORM_T661);
    const bool hasSch97 = isPresent(*this, FORM_SCH97);
    const int jurisdiction = t2->fld_Line750.m_value;

    // R1, R2
    if (t2->fld_ResidentCAN.m_value == 1 && !hasSch97)
        m.push_back(CString("Please add schedule 97 in tax return for non-resident corporation information."));
    // The counterpart of the rule above. The two conditions exclude each other, so at most one
    // message about schedule 97 comes out.
    if (t2->fld_ResidentCAN.m_value != 1 && hasSch97)
        m.push_back(CString("Schedule 97 is not needed for a resident corporation."));

    // R3
    if (t2->fld_Inactive.m_value != 0 && jurisdiction >= PROVINCE_BC && jurisdiction <= PROVINCE_MULTIPLE
        && jurisdiction != PROVINCE_QC && !sch5)
        m.push_back(CString("Please add schedule 5 to tax return to calculate provincial tax."));

    // R4: a Schedule 5 without a jurisdiction of its own disagrees only with
    // a T2 that names several.
    if (sch5) {
        // With m_jurisdiction 0, a T2 naming a single province passes and PROVINCE_MULTIPLE is
        // reported. With a jurisdiction of its own, Schedule 5 must match field 750 exactly.
        const bool differs = sch5->m_jurisdiction == 0 ? jurisdiction == PROVINCE_MULTIPLE
                                                       : sch5->m_jurisdiction != jurisdiction;
        if (differs)
            m.push_back(CString("Provincial tax jurisdiction information doesn't match between field 750 of T2 "
                                "and page 1 of Schedule 5."));
    }

    // R5
    if (m_pProvMgr)
        m_pProvMgr->CheckNeededProvForms(t2, sch5, sch23, sch31, t661, m);

    // R6
    if (sch3 || sch4) {
        // One of the two schedules may be missing, hence the reads through of(). Amounts of 100
        // against 60 + 40 pass; 100 against 60 + 30 is reported. Nothing is reported while both
        // sides are below AMOUNT_EPSILON, which includes negative amounts.
        const double a = of(sch4, &TaxData_Sch4::fld_335);
        const double b = of(sch3, &TaxData_Sch3::fld_Part2_340) + of(sch3, &TaxData_Sch3::fld_Part2_345);
        if ((a >= AMOUNT_EPSILON || b >= AMOUNT_EPSILON) && std::fabs(a - b) >= AMOUNT_EPSILON)
            m.push_back(CString("Field 335 of Schedule 4 must equal to the total of field 340 and 345 of Schedule 3."));
    }

    // R7
    if (sch4 && isNonZero(sch4->fld_510.m_value)
        && (!sch6 || (!isNonZero(sch6->fld_Part6_630.m_value) && !isNonZero(sch6->fld_Part6_640.m_value))))
        m.push_back(CString("Schedule 4 field 510 needs an entry in field 630 or field 640 of Schedule 6."));

    // R8
    if (sch7 && isNonZero(t2->fld_430.m_value) && sch7->shouldSkipWriteNetfile())
        m.push_back(CString("One or more fields 001, 002, 032, 400, 450, 500, and/or 520 in schedule 7 are needed; "
                            "or remove schedule 7."));

    // R9, R10
    if (sch23 && !sch23->hasEntryForBN(bn))
        m.push_back(CString("Schedule 23 doesn't list the reporting corporation's share of business limit."));
    // Applies only without schedule 23, so it never appears together with the message above, which
    // needs that schedule.
    if (!sch23 && IsAssociatedCorporation() && t2->claimedCCPCRelatedEntry())
        m.push_back(CString("Please add schedule 23 into tax return because tax data suggests this is an "
                            "associated corporation."));

    // R11a to R11f, each on its own
    const bool firstYear = t2->fld_FirstYearIncorp.m_value == 0;
    // These answers hold 0 for Yes, so a flag is true when the value is 0. The flags are
    // independent: a return with two of them set and no schedule 24 gets one message for each T2
    // field.
    const bool amalgamated = t2->fld_FirstYearAmaiga.m_value == 0;
    const bool woundUp = t2->fld_WindupSection88.m_value == 0;
    if (firstYear && !sch24)
        m.push_back(CString("T2 field 070 requires schedule 24."));
    if (firstYear && !hasGIFISchedule(GIFI_BALANCE101))
        m.push_back(CString("T2 field 070 requires an Opening Balance GIFI schedule 101."));
    if (amalgamated && !sch24)
        m.push_back(CString("T2 field 071 requires schedule 24."));
    // Testing sch24 again guards the call and keeps a missing schedule to one message for field
    // 071 instead of two.
    if (amalgamated && sch24 && !sch24->hasPart2Entry())
        m.push_back(CString("T2 Field 071 needs at least an entry in part 2 of schedule 24."));
    if (woundUp && !sch24)
        m.push_back(CString("T2 field 072 requires schedule 24."));
    if (woundUp && sch24 && !sch24->hasPart3Entry())
        m.push_back(CString("T2 field 072 needs at least an entry in part 3 of schedule 24."));

    // R12
    if (sch1) {
        const double provincialTotal = of(sch5, &TaxData_Sch5::fld_SK_890) + of(sch5, &TaxData_Sch5::fld_NL_891)
            + of(sch5, &TaxData_Sch5::fld_YT_897) + of(sch5, &TaxData_Sch5::fld_NT_898)
            + of(sch5, &TaxData_Sch5::fld_NU_899);
        // The comparison is one-sided. A total of 500 against 450 in field 114 leaves 50 and is
        // reported; against 600 it leaves -100 and passes.
        if (provincialTotal - sch1->fld_114.m_value >= AMOUNT_EPSILON)
            m.push_back(CString("Field 114 of Schedule 1 must be greater or equal than the total of field 120 of "
                                "Schedule 525 and fields from 890 to field 899 of Schedule 5."));
    }

    // R13
    if (sch31 && sch31->fld_385.m_value == 0 && !isPresent(*this, FORM_SCH49))
        m.push_back(CString("The answer to field 385 of Schedule 31 requires tax schedule 49."));

    // R14, R15
    if (isPresent(*this, FORM_SCH53)) {
        if (t2->fld_CorpType.m_value != 0)
            m.push_back(format2("Please remove %1 because %2", "schedule 53", "the corp. is not a CCPC."));
        // Independent of the corporation type test above, so one return can get both messages
        // about schedule 53 and schedule 55.
        if (!isPresent(*this, FORM_SCH55) && sch3 && isNonZero(sch3->fld_Part3_460.m_value))
            m.push_back(format2("T2 return needs tax form [%1], because %2", "schedule 55",
                                "there is taxable dividends paid."));
    }

    // R16
    if (isPresent(*this, FORM_SRED_PROJECT) && !t661)
        m.push_back(CString("Please use form T661 to claim SR&ED expense credit, and the first SR&ED project "
                            "information."));

    // R17
    if (sch31
        && (isNonZero(sch31->fld_370.m_value) || isNonZero(sch31->fld_460.m_value)
            || isNonZero(sch31->fld_480.m_value) || isNonZero(sch31->fld_490.m_value))
        && !HasFormAmount(FORM_T661, 560))
        m.push_back(CString("There should be an amount at field 560 in form T661. (code=0320007)"));

    // 4
    const int count = int(m.size());
    // An empty group is not filed. The count is taken before the move because m refers to the list
    // inside cross.
    if (count > 0)
        formGroups.push_back(std::move(cross));
    return count;
}

// Looks in one direction only: a ticked box without a schedule worth filing is reported, while a
// filled schedule whose box is not ticked gives no message here.
void IndividualTaxData::CheckAttachedScheduleBoxes(std::list<CString> &messages)
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return;
    std::vector<const char *> names;
    for (const AttachedBoxRule &rule : kAttachedBoxRules)
        names.push_back(rule.fieldName);
    const std::vector<CField *> boxes = resolveFields(*t2, names);

    size_t i = 0;
    for (const AttachedBoxRule &rule : kAttachedBoxRules) {
        // The index must advance on every row, before any continue. Otherwise each rule after an
        // unticked box would be tested against the wrong field.
        CField *box = boxes[i++];
        if (!isBoxTicked(box))
            continue;
        CTaxData_Form *schedule = getFormData(rule.formType, false);
        // An absent form counts as nothing to file. For T1135 presence alone is enough, so it is
        // not asked whether it would be skipped in the filing.
        bool remove = !schedule;
        if (schedule && rule.formType != FORM_T1135)
            remove = schedule->shouldSkipWriteNetfile();
        // For schedule 88 the message is limited to tax years ending after 30 June 2014. A year
        // ending on that very day gets none; one ending on 1 July 2014 does.
        if (rule.formType == FORM_SCH88)
            remove = remove && t2->fld_EndDate.m_date > kInternetActivitiesFrom;
        if (remove)
            messages.push_back(CString(QStringLiteral("[checkbox field %1 on page 2 or 3 of T2] - Please remove the "
                                                      "related tax form %2 since it doesn't have any significant "
                                                      "amount.")
                                           .arg(rule.box)
                                           .arg(QString::fromLatin1(rule.scheduleText))));
    }
}

// Only T1135 can be validated by itself. For other form types 0 means that nothing was checked,
// not that the form has no errors.
int IndividualTaxData::ValidateOneForm(unsigned char purpose, int formType, ValidationGroups &formGroups)
{
    return formType == FORM_T1135 ? ValidateT1135(purpose, formGroups) : 0;
}

int IndividualTaxData::ValidateOneForm(unsigned char purpose, int formType, CString &, ValidationGroups &formGroups)
{
    return ValidateOneForm(purpose, formType, formGroups);
}

int IndividualTaxData::ValidateT1135(unsigned char purpose, ValidationGroups &formGroups)
{
    auto *t1135 = form<TaxData_T1135New>(FORM_T1135);
    if (!t1135)
        return 0;
    ValidationGroup group;
    group.key = FORM_T1135;
    // Validate's answer is ignored here, unlike in CollectValidationErrors: whatever messages it
    // appended are filed and counted, even if it returned false.
    t1135->Validate(purpose, group.messages);
    const int count = int(group.messages.size());
    if (count > 0)
        formGroups.push_back(std::move(group));
    return count;
}

// ------------------------------------------------------- filing notices

bool IndividualTaxData::CheckReadyForCIF(unsigned char purpose)
{
    // Without a T2 return the answer is no, and no dialog tells the user why.
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return false;
    std::list<CString> notices;
    // Purposes 4 and 8 skip these two notices. The field 063 notice, the provincial ones and the
    // final warnings apply to every purpose.
    if (purpose != 4 && purpose != 8) {
        if (t2->fld_HeadOfficeMailAddrChanged.m_value == 0 || t2->fld_HeadOfficeChanged.m_value == 0)
            notices.push_back(
                CString("Changes made to corporation name, address, or direct deposit information cannot be made by CIF."));
        // Neither the first year after incorporation nor after amalgamation is answered Yes (0),
        // so an earlier T2 return is to be expected.
        if (t2->fld_FirstYearIncorp.m_value != 0 && t2->fld_FirstYearAmaiga.m_value != 0)
            notices.push_back(CString("Please confirm there was at least one prior-year T2 return filed to CRA with "
                                      "the same business number?"));
    }
    if (t2->fld_AcqSection249_4.m_value == 0)
        notices.push_back(CString("Since T2 field 063 is answered as Yes, make sure field 065 is ONE minute after "
                                  "field 061."));
    if (m_pProvMgr)
        m_pProvMgr->AnyMsgBeforeNetfile(purpose, t2, form<TaxData_Sch5>(FORM_SCH5), form<TaxData_Sch23>(FORM_SCH23),
                                        notices);
    // A refusal here ends the check before ConfirmFinalWarnings starts collecting the forms' own
    // warnings.
    if (!confirmEach(notices, askT2YesNo))
        return false;
    return ConfirmFinalWarnings(purpose);
}

bool IndividualTaxData::WarnBeforeBarcodeReturn(unsigned char purpose)
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return false;
    const QString title = productTitle();
    const QString notice = QStringLiteral("Important Notice:");
    if (purpose == 2
        && !CYesNoContinueDlg::warnYesNoMsg(
            nullptr, title, notice,
            QStringLiteral("File your return electronically. It's secure, convenient and faster than mailing a bar "
                           "code return - 95% of corporation returns filed electronically are processed within 6 "
                           "weeks."),
            QStringLiteral("It is recommended to file your return electronically (online), choose 'T2 Internet'.")))
        return false;
    // Wider than the test in CheckReadyForCIF: a changed location of the books counts as well.
    const bool addressChanged = t2->fld_HeadOfficeMailAddrChanged.m_value == 0
        || t2->fld_HeadOfficeChanged.m_value == 0 || t2->fld_BooksLocChanged.m_value == 0;
    // The purpose test comes down to any purpose but 4 and 8. With purpose 2 and a changed address
    // the user therefore sees two dialogs in a row, and declining either one ends the check.
    if ((purpose == 2 || (purpose != 4 && purpose != 8)) && addressChanged
        && !CYesNoContinueDlg::warnYesNoMsg(
            nullptr, title, notice,
            QStringLiteral("Changes made to address, direct deposit information or language of correspondence "
                           "cannot be made by BCR or CIF."),
            QStringLiteral("They must be done previously on a letter, online or on the phone by contacting "
                           "Business Enquiries line.")))
        return false;
    std::list<CString> notices;
    if (m_pProvMgr)
        m_pProvMgr->CheckBeforeNetfile(purpose, t2, notices);
    // Capturing title by reference is sound because confirmEach calls the function only while it
    // runs and does not keep it.
    const bool accepted = confirmEach(notices, [&title](const QString &text) {
        return CYesNoContinueDlg::warnYesNoMsg(nullptr, title, text);
    });
    return accepted && ConfirmFinalWarnings(purpose);
}

// The last step of both CheckReadyForCIF and WarnBeforeBarcodeReturn, the same for every purpose.
// It gathers the forms' own warnings, then two that compare forms, then a closing reminder, and
// asks them in that order.
bool IndividualTaxData::ConfirmFinalWarnings(unsigned char)
{
    std::list<CString> notices;
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList))
        if (entry->data)
            entry->data->Warning(notices);
    auto *sch1 = form<TaxData_Sch1>(FORM_SCH1);
    auto *t661 = form<TaxData_T661>(FORM_T661);
    // With 1000 in field 380 and 900 in field 118 the difference of 100 raises the notice; with
    // 1000 or more in field 118 there is none. Both forms must be present.
    if (sch1 && t661 && t661->fld_380.m_value - sch1->fld_118.m_value >= AMOUNT_EPSILON)
        notices.push_back(CString("Usually field 118 of Schedule 1 should not be less than field 380 of T661. "));
    auto *sch6 = form<TaxData_Sch6>(FORM_SCH6);
    if (sch6 && sch6->fld_Part8_890.m_value >= AMOUNT_EPSILON && !isPresent(*this, FORM_SCH7))
        notices.push_back(CString("Capital gain is reported in Schedule 6, Schedule 7 may be needed to calculate "
                                  "aggregate investment income."));
    // Added without a condition, so the user has at least this one question to confirm even when
    // no form has a warning.
    notices.push_back(CString("Quorvin supports almost all T2 tax forms/schedules, but not all.\n\n"
                              "Please confirm that you found all the tax forms/schedules needed for this tax return."));
    return confirmEach(notices, askT2YesNo);
}
