#include "pluginstandins.h"
#include "returnbuilders.h"
#include "returnfixture.h"

#include "document/documenthost.h"
#include "document/formfactory.h"
#include "document/individualtaxdata.h"
#include "document/returnsteps_p.h"
#include "document/t2allprovtaxmgr.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A value no calculation writes: a target still holding it was not written.
const double kUnset = 987654.25;
// Text counterpart of kUnset, put into string fields before a pass.
const char kUnsetText[] = "UNSET";

// Finds the form afresh at each use instead of holding a pointer, so a probe also copes with a
// form that is missing when the pass starts and is added during it.
typedef std::function<CTaxData_Form *(IndividualTaxData &)> Where;

// The false asks for the form as it stands, so that looking at a probe does not itself put a form
// into the return and disturb the pass being watched.
Where onForm(ENUMTYPE_FORM type)
{
    return [type](IndividualTaxData &doc) { return doc.getFormData(type, false); };
}

// Same as onForm for GIFI schedules, which have their own list and lookup.
Where onGIFI(ENUMTYPE_GIFI type)
{
    return [type](IndividualTaxData &doc) { return doc.FindGIFISchedule(type, 0, false); };
}

// One effect of one step that a pass leaves visible in the forms: the target
// is set to a value no step writes, and the effect shows once it differs.
struct Probe {
    // Sort key shared with kPassCalls. Decimals interleave the two tables: the probe at 7.2 falls
    // between the calls at 7.1 and 7.3.
    double position; // the step, with a decimal where a step has several
    // Appears both in the log and in the expected list, so it has to be unique enough to tell one
    // effect from another in a failure message.
    QString label;
    // Writes the marker, or does nothing when the form is absent.
    std::function<void(IndividualTaxData &)> reset;
    // True once the target exists and no longer holds the marker. A form that first appears during
    // the pass was not reset, so it counts as written as soon as its value differs from the
    // marker.
    std::function<bool(IndividualTaxData &)> written;
};

// Watches the value that target finds (null while its form is absent).
template <typename Value>
Probe watch(double position, const char *label, std::function<Value *(IndividualTaxData &)> target, Value unset)
{
    // Both lambdas capture target and unset by value, because the Probe is stored in a vector and
    // outlives this call.
    return {position, QString::fromLatin1(label),
            [target, unset](IndividualTaxData &doc) {
                // An absent form is not an error here: its probe simply stays silent until the
                // form turns up.
                if (Value *v = target(doc))
                    *v = unset;
            },
            [target, unset](IndividualTaxData &doc) {
                Value *v = target(doc);
                // Uses operator== alone, so Value may be a type such as CString that needs to
                // offer no more than that comparison.
                return v && !(*v == unset);
            }};
}

// A data member of the form, or a field's value (the member of a member).
template <typename Form, typename Owner, typename Value>
Probe probe(double position, const char *label, Where where, Value Owner::*member, Value unset)
{
    // Form is named by the caller, while Owner is deduced from the member pointer. They differ
    // when the member is inherited: the pointer then has the type of the base class that declares
    // it, and one parameter for both would not match.
    return watch<Value>(position, label, [where, member](IndividualTaxData &doc) -> Value * {
        // A form of an unexpected class gives null, so the effect never shows and its label is
        // missing from the log.
        auto *form = dynamic_cast<Form *>(where(doc));
        return form ? &(form->*member) : nullptr;
    }, unset);
}

// Two member pointers are chained: field picks the field object inside the form, value picks the
// data member inside that field. The label and marker then go through the same watch as a plain
// member.
template <typename Form, typename Owner, typename Field, typename Value>
Probe fieldProbe(double position, const char *label, Where where, Field Owner::*field, Value Field::*value,
                 Value unset)
{
    return watch<Value>(position, label, [where, field, value](IndividualTaxData &doc) -> Value * {
        auto *form = dynamic_cast<Form *>(where(doc));
        // Both operators have equal precedence and group from the left, so this reads as
        // (form->*field).*value.
        return form ? &(form->*field.*value) : nullptr;
    }, unset);
}

// For money and number fields; the marker has cents and a size that makes a chance match with a
// calculated amount unlikely.
template <typename Form, typename Owner>
Probe amount(double position, const char *label, Where where, CFloatField Owner::*field)
{
    return fieldProbe<Form>(position, label, where, field, &CFloatField::m_value, kUnset);
}

// For string fields, marked with kUnsetText.
template <typename Form, typename Owner>
Probe text(double position, const char *label, Where where, CStringField Owner::*field)
{
    return fieldProbe<Form>(position, label, where, field, &CStringField::m_value, CString(kUnsetText));
}

// For tick boxes. The marker 7 is neither 0 nor 1, so the probe shows whichever way the step sets
// the box, including a step that leaves it unticked.
template <typename Form, typename Owner>
Probe box(double position, const char *label, Where where, CBoolField Owner::*field)
{
    return fieldProbe<Form>(position, label, where, field, &CBoolField::m_value, qint32(7));
}

// Every effect of a pass that the forms as they stand let one see, in the
// order of the steps.
std::vector<Probe> passProbes()
{
    // Entries must stay sorted by position, because effects found at the same moment are logged in
    // list order. A target must also be one that no earlier step writes, or its label shows too
    // soon. Counts and days use -5, which no count can reach. The two flags start as false, so
    // they show only when the step sets them to true.
    const Where t2 = onForm(FORM_T2);
    return {
        probe<TaxData_T2New>(2, "2 software code into the T2", t2, &TaxData_T2New::m_approvalCode, CString()),
        text<TaxData_Sch4>(4, "4 identification into every form", onForm(FORM_SCH4), &TaxData_Sch4::fld_CorpName2),
        text<TaxData_GIFI_Balance_Sch100>(4.1, "4 identification into every GIFI schedule", onGIFI(GIFI_BALANCE),
                                          &TaxData_GIFI_Balance_Sch100::fld_CorpName2),
        probe<TaxData_T2New>(5, "5 balance sheets counted", t2, &TaxData_T2New::m_gifiBalanceSheetCount, -5),
        probe<TaxData_T2New>(5.1, "5 opening balance sheets counted", t2, &TaxData_T2New::m_gifiOpeningBalanceCount,
                             -5),
        text<TaxData_Sch49>(6, "6 information forms filled", onForm(FORM_SCH49), &TaxData_Sch49::fld_CalYear),
        box<TaxData_T2New>(6.1, "6 attached-schedule boxes set", t2, &TaxData_T2New::fld_Line205),
        probe<TaxData_T2New>(7.2, "7 GIFI revenue into the T2", t2, &TaxData_T2New::m_gifiTotalRevenue, kUnset),
        amount<CGIFIData_SummaryIncome>(7.4, "7 statements' net income into the summary", onGIFI(GIFI_SUMMARY_INCOME),
                                        &CGIFIData_SummaryIncome::fld_9970),
        probe<TaxData_T2New>(7.6, "7 GIFI net income after taxes into the T2", t2,
                             &TaxData_T2New::m_gifiNetIncomeAfterTax, kUnset),
        amount<TaxData_GIFI_Income_NonFarm>(8, "8 summary synchronised into the statement",
                                            onGIFI(GIFI_NONFARM_INCOME), &TaxData_GIFI_Income_NonFarm::fld_9999_print),
        amount<TaxData_GIFI_Balance_Sch100>(9.1, "9 balance sheet line 3680", onGIFI(GIFI_BALANCE),
                                            &TaxData_GIFI_Balance_Sch100::fld_3680),
        amount<TaxData_Sch13>(11, "11 Schedule 13 calculated", onForm(FORM_SCH13), &TaxData_Sch13::fld_TotalBegin),
        amount<TaxData_Sch6>(12, "12 Schedule 6 line 655 from Schedule 4", onForm(FORM_SCH6),
                             &TaxData_Sch6::fld_Part6_655),
        probe<TaxData_Sch8>(13, "13 days into Schedule 8", onForm(FORM_SCH8), &TaxData_Sch8::m_nDaysInTaxYear, -5),
        probe<TaxData_Sch10>(13.1, "13 days into Schedule 10", onForm(FORM_SCH10), &TaxData_Sch10::m_daysInTaxYear,
                             -5),
        amount<TaxData_Sch1>(14, "14 GIFI sums into Schedule 1", onForm(FORM_SCH1), &TaxData_Sch1::fld_104),
        amount<TaxData_T2New>(15, "15 Schedule 43 into T2 line 716", t2, &TaxData_T2New::fld_Line716),
        text<TaxData_Sch67>(16, "16 Schedule 67 group row", onForm(FORM_SCH67), &TaxData_Sch67::fld_100_1),
        amount<TaxData_T2New>(16.1, "16 Schedule 67 into T2 line 725", t2, &TaxData_T2New::fld_Line725),
        probe<TaxData_Sch3>(17, "17 refundable-tax flag into Schedule 3", onForm(FORM_SCH3),
                            &TaxData_Sch3::noPartIVTax, false),
        amount<TaxData_Sch3>(18, "18 Schedule 43 into Schedule 3", onForm(FORM_SCH3), &TaxData_Sch3::fld_Part2_320),
        amount<TaxData_T2New>(18.1, "18 Schedule 3 into T2 line 320", t2, &TaxData_T2New::fld_Line320),
        text<TaxData_T661>(21, "21 identification into the T661", onForm(FORM_T661), &TaxData_T661::fld_10),
        amount<TaxData_T661>(21.1, "21 T1263 total into T661 line 370", onForm(FORM_T661), &TaxData_T661::fld_370),
        amount<TaxData_Sch16>(23, "23 Schedule 1 into Schedule 16", onForm(FORM_SCH16), &TaxData_Sch16::fld_112),
        amount<TaxData_Sch1>(24, "24 Schedule 130 into Schedule 1", onForm(FORM_SCH1), &TaxData_Sch1::fld_251),
        amount<TaxData_Sch1>(25, "25 schedules into Schedule 1", onForm(FORM_SCH1), &TaxData_Sch1::fld_402),
        probe<TaxData_T2New>(26, "26 GIFI net income before other income into the T2", t2,
                             &TaxData_T2New::m_gifiNetIncome, kUnset),
        probe<TaxData_Sch2>(27, "27 net income into Schedule 2", onForm(FORM_SCH2), &TaxData_Sch2::m_dNetIncome,
                            kUnset),
        amount<TaxData_T2New>(27.1, "27 Schedule 2 into T2 line 311", t2, &TaxData_T2New::fld_CharityDonation),
        probe<TaxData_Sch4>(28, "28 income limit into Schedule 4", onForm(FORM_SCH4),
                            &TaxData_Sch4::line130_income_limit, kUnset),
        amount<TaxData_T2New>(28.1, "28 Schedule 4 into T2 line 331", t2, &TaxData_T2New::fld_NonCapitalLoss),
        amount<TaxData_T2New>(29, "29 T2 before line 400", t2, &TaxData_T2New::fld_NumDaysTaxYear),
        amount<TaxData_Sch7>(30, "30 T2 into Schedule 7", onForm(FORM_SCH7), &TaxData_Sch7::fld_page1_022),
        amount<TaxData_Sch16>(31, "31 active business income into Schedule 16", onForm(FORM_SCH16),
                              &TaxData_Sch16::fld_118),
        amount<TaxData_T2New>(32, "32 T2 before line 410", t2, &TaxData_T2New::fld_BusinessLimitTotal),
        text<TaxData_Sch23>(33, "33 business limit from Schedule 23", onForm(FORM_SCH23), &TaxData_Sch23::fld_CalYear),
        amount<TaxData_Sch33>(35.1, "35 taxable income into Schedule 33", onForm(FORM_SCH33),
                              &TaxData_Sch33::fld_TaxInc),
        amount<TaxData_Sch34>(36, "36 balance sheet into Schedule 34", onForm(FORM_SCH34), &TaxData_Sch34::fld_204),
        amount<TaxData_Sch7>(37, "37 investment income into Schedule 7", onForm(FORM_SCH7),
                             &TaxData_Sch7::fld_page1_032),
        amount<TaxData_T2New>(37.1, "37 Schedule 7 into T2 line 445", t2, &TaxData_T2New::fld_Line445),
        amount<TaxData_Sch5>(38, "38 taxable income into Schedule 5", onForm(FORM_SCH5), &TaxData_Sch5::fld_taxinc),
        probe<TaxData_T2New>(39, "39 provincial-base taxable income", t2, &TaxData_T2New::m_abatementIncome, kUnset),
        amount<TaxData_Sch1>(41, "41 Schedule 17 into Schedule 1", onForm(FORM_SCH1), &TaxData_Sch1::fld_315),
        amount<TaxData_Sch68>(42, "42 taxable income into Schedule 68", onForm(FORM_SCH68), &TaxData_Sch68::fld_250),
        amount<TaxData_T2New>(42.1, "42 Schedule 68 into T2 line 565", t2, &TaxData_T2New::fld_565),
        amount<TaxData_Sch27>(43.1, "43 T2 into Schedule 27", onForm(FORM_SCH27), &TaxData_Sch27::fld_Part9_LeastAmt),
        amount<TaxData_T2New>(43.3, "43 Schedule 27 into T2 line 616", t2, &TaxData_T2New::fld_Line616),
        amount<TaxData_Sch31>(45, "45 Schedule 74 into Schedule 31", onForm(FORM_SCH31), &TaxData_Sch31::fld_140),
        amount<TaxData_T2New>(46, "46 Schedule 75 into T2 line 580", t2, &TaxData_T2New::fld_580),
        amount<TaxData_Sch31>(46.1, "46 Schedule 75 into Schedule 31", onForm(FORM_SCH31), &TaxData_Sch31::fld_155),
        amount<TaxData_Sch31>(47, "47 Schedule 76 into Schedule 31", onForm(FORM_SCH31), &TaxData_Sch31::fld_170),
        amount<TaxData_Sch31>(48, "48 Schedule 77 into Schedule 31", onForm(FORM_SCH31), &TaxData_Sch31::fld_185),
        amount<TaxData_Sch31>(49, "49 Schedule 78 into Schedule 31", onForm(FORM_SCH31), &TaxData_Sch31::fld_200),
        amount<TaxData_T2New>(49.1, "49 Schedule 78 into T2 line 726", t2, &TaxData_T2New::fld_Line726),
        amount<TaxData_Sch31>(51, "51 Schedule 49 into Schedule 31", onForm(FORM_SCH31), &TaxData_Sch31::fld_400),
        amount<TaxData_T2New>(51.1, "51 Schedule 31 into T2 line 780", t2, &TaxData_T2New::fld_Line780),
        amount<TaxData_Sch21>(52, "52 T2 into Schedule 21", onForm(FORM_SCH21), &TaxData_Sch21::fld_F300T2),
        amount<TaxData_Sch5>(52.1, "52 extra-provincial worksheets into Schedule 5", onForm(FORM_SCH5),
                             &TaxData_Sch5::fld_ON_408),
        amount<TaxData_T2New>(52.2, "52 Schedule 21 into T2 line 632", t2, &TaxData_T2New::fld_Line632),
        amount<TaxData_Sch18>(53, "53 Schedule 6 into Schedule 18", onForm(FORM_SCH18), &TaxData_Sch18::fld_120),
        text<TaxData_Sch39>(55, "55 identification into Schedule 39", onForm(FORM_SCH39), &TaxData_Sch39::fld_BN_1),
        amount<TaxData_Sch38>(56, "56 T2 into Schedule 38", onForm(FORM_SCH38), &TaxData_Sch38::fld_840),
        amount<TaxData_T2New>(56.1, "56 Schedule 38 into T2 line 720", t2, &TaxData_T2New::fld_Line720),
        amount<TaxData_Sch42>(56.2, "56 Schedule 38 into Schedule 42", onForm(FORM_SCH42), &TaxData_Sch42::fld_600),
        amount<TaxData_T2New>(57, "57 T2 line 727 cleared", t2, &TaxData_T2New::fld_Line727),
        amount<TaxData_Sch20>(58, "58 T2 into Schedule 20", onForm(FORM_SCH20), &TaxData_Sch20::fld_Part1_A),
        amount<TaxData_T2New>(58.1, "58 Schedule 20 into T2 line 728", t2, &TaxData_T2New::fld_Line728),
        amount<CTaxData_Sch53>(59, "59 T2 into Schedule 53", onForm(FORM_SCH53), &CTaxData_Sch53::fld_110),
        amount<TaxData_T2New>(60, "60 Schedule 3 into the T2", t2, &TaxData_T2New::fld_Line2GSch3),
        amount<TaxData_T2New>(60.1, "60 T2 before provincial tax", t2, &TaxData_T2New::fld_TotalFedTax),
        amount<TaxData_T2New>(61, "61 Schedule 56 into T2 line 705", t2, &TaxData_T2New::fld_Line705),
        amount<TaxData_Sch54>(62, "62 worksheets into Schedule 54", onForm(FORM_SCH54), &TaxData_Sch54::fld_520),
        amount<TaxData_Sch55>(63, "63 Schedule 53 into Schedule 55", onForm(FORM_SCH55), &TaxData_Sch55::fld_160),
        amount<TaxData_T2New>(63.1, "63 Schedule 55 into T2 line 710", t2, &TaxData_T2New::fld_Line710),
        probe<TaxData_Sch5>(65, "65 donation credits into Schedule 5", onForm(FORM_SCH5),
                            &TaxData_Sch5::m_foodCreditON, kUnset),
        amount<TaxData_T2New>(68, "68 Schedule 5 into T2 line 760", t2, &TaxData_T2New::fld_Line760),
        amount<TaxData_Sch18>(69, "69 T2 and Schedule 5 into Schedule 18", onForm(FORM_SCH18),
                              &TaxData_Sch18::fld_on_inc),
        amount<TaxData_T2New>(69.1, "69 Schedule 18 into T2 line 788", t2, &TaxData_T2New::fld_Line788),
        amount<TaxData_Sch63>(70, "70 involved province into Schedule 63", onForm(FORM_SCH63),
                              &TaxData_Sch63::fld_A_on),
        amount<TaxData_Sch63>(70.1, "70 province not involved cleared on Schedule 63", onForm(FORM_SCH63),
                              &TaxData_Sch63::fld_C_nl),
        amount<TaxData_T2New>(70.2, "70 Schedule 63 into T2 line 795", t2, &TaxData_T2New::fld_Line795),
        amount<TaxData_T2New>(71, "71 T1131 into T2 line 796", t2, &TaxData_T2New::fld_Line796),
        amount<TaxData_T2New>(71.1, "71 T1177 into T2 line 797", t2, &TaxData_T2New::fld_Line797),
        amount<TaxData_T2New>(72, "72 Schedule 58 into T2 line 798", t2, &TaxData_T2New::fld_Line798),
        amount<TaxData_T2New>(73, "73 T2 final", t2, &TaxData_T2New::fld_Line770),
        amount<TaxData_T183Corp>(75, "75 T2 into the T183 Corp", onForm(FORM_T183CORP), &TaxData_T183Corp::fld_300),
        probe<TaxData_T2New>(75.1, "75 T183 Corp recorded in the T2", t2, &TaxData_T2New::m_hasT183Corp, false),
    };
}

// The calls the pass makes that a test can see without a hook: virtual
// steps of recording forms and the provincial stand-in's passes.
const struct {
    // On the same scale as Probe::position. Schedule 33 at 35.2 must therefore come after the
    // probe at 35.1 that sees its taxable income arrive.
    double position;
    // For the provincial calls the text after the number has to be the exact call name, since
    // stepOf finds the label by that ending. For the recording forms it has to equal the text
    // their overrides pass to g_pass.
    const char *label;
} kPassCalls[] = {
    {3.1, "3 tax note calculated"},
    {3.2, "3 attached slip corrected"},
    {3.3, "3 attached slip calculated"},
    {3.4, "3 GIFI schedule corrected"},
    {3.5, "3 form corrected"},
    {7.1, "7 income statement calculated"},
    {7.3, "7 balance sheet before line 3680"},
    {7.5, "7 GIFI summary calculated"},
    {9.2, "9 balance sheet final"},
    {35.2, "35 Schedule 33 calculated"},
    {43.2, "43 Schedule 27 calculated"},
    {54, "54 ExchangeWithFedForms"},
    {64, "64 CalculateBefore_S5Step10"},
    {66, "66 CalculateBefore_S5StepB4RefundableCredit"},
    {67, "67 CalculateBefore_S5StepLast"},
};

// Collects the recording forms' calls and the probes that became visible
// before each; inactive until a test starts it.
struct PassRecorder {
    // Not owned. Null means inactive, and call and flush then do nothing.
    IndividualTaxData *doc = nullptr;
    // Rebuilt at each start, so no state carries over from an earlier pass.
    std::vector<Probe> probes;
    // Runs parallel to probes. An effect is logged at its first change only, even if later steps
    // write the same target again.
    std::vector<bool> seen;
    // The finished log: call labels and effect labels in the order they were noticed.
    QStringList events;

    // Has to run after the return is complete, since a reset reaches only forms that already
    // exist. It overwrites real inputs with markers, so amounts calculated in a recorded pass mean
    // nothing; the order is what counts.
    void start(IndividualTaxData &d)
    {
        doc = &d;
        probes = passProbes();
        for (Probe &p : probes)
            p.reset(d);
        seen.assign(probes.size(), false);
        events.clear();
    }
    void stop()
    {
        // Picks up the effects after the last recorded call. Steps 68 to 75 come behind the last
        // provincial call at 67, so without this flush none of them would be logged. It must
        // precede clearing doc, because flush is idle without a document.
        flush();
        doc = nullptr;
    }
    // Entry point for the recording forms and the provincial callback.
    void call(const QString &label)
    {
        // Recording forms also run in tests that never start the recorder, such as
        // provincialPassesGetTheCurrentForms.
        if (!doc)
            return;
        // Logs what was written before this call ahead of the call itself. When the balance sheet
        // reports 7.3, the revenue probe at 7.2 is noted first. This also is why the overrides
        // report before they run the base class: anything the base writes then counts as coming
        // after the call.
        flush();
        events << label;
    }
    // Tests the targets not yet seen. Several changes between two calls come out in list order, so
    // what the log pins down is the pair of calls between which each effect falls.
    void flush()
    {
        for (size_t i = 0; doc && i < probes.size(); ++i) {
            // The seen check comes first, which spares the form lookup for effects already logged.
            if (!seen[i] && probes[i].written(*doc)) {
                seen[i] = true;
                events << probes[i].label;
            }
        }
    }
};

// Global because the recording forms are called from inside the calculation, with no way to be
// handed a recorder. One pass can be recorded at a time.
PassRecorder g_pass;

// Labels the stand-in's calls with their steps.
QString stepOf(const QString &call)
{
    // The leading space makes the whole name match, so a name that is merely the tail of a longer
    // one does not. "ExchangeWithFedForms" becomes "54 ExchangeWithFedForms".
    for (const auto &c : kPassCalls)
        if (QString::fromLatin1(c.label).endsWith(QLatin1Char(' ') + call))
            return QString::fromLatin1(c.label);
    // A call with no entry in kPassCalls keeps its bare name. It then appears in the log without a
    // partner in expectedPass, and the comparison fails.
    return call;
}

// Reports the call and then runs the real note calculation, so the pass behaves as it would with
// an ordinary note.
class RecordingNote : public TaxData_TaxNote
{
public:
    int Calculate02() override
    {
        g_pass.call(QStringLiteral("3 tax note calculated"));
        return TaxData_TaxNote::Calculate02();
    }
};

// Unlike the other recording classes this one does not call its base: it reports both calls and
// does no work. Its type has to agree with the slipType that fullReturn puts into the entry.
class RecordingSlip : public CTaxDataBase01
{
public:
    RecordingSlip() : CTaxDataBase01(SLIP_PLAINTEXT) {}
    void ValidateAndCorrect() override { g_pass.call(QStringLiteral("3 attached slip corrected")); }
    // Returns 0 without calculating; the order test needs the call alone.
    int Calculate02() override
    {
        g_pass.call(QStringLiteral("3 attached slip calculated"));
        return 0;
    }
};

// Reports at two steps, corrected at 3.4 and calculated at 7.1. It is the only recording GIFI
// schedule that overrides ValidateAndCorrect, so the log has one line for that step however many
// schedules the return holds.
class RecordingStatement : public TaxData_GIFI_Income_NonFarm
{
public:
    RecordingStatement() : TaxData_GIFI_Income_NonFarm(GIFI_NONFARM_INCOME) {}
    void ValidateAndCorrect() override
    {
        g_pass.call(QStringLiteral("3 GIFI schedule corrected"));
        TaxData_GIFI_Income_NonFarm::ValidateAndCorrect();
    }
    int Calculate() override
    {
        g_pass.call(QStringLiteral("7 income statement calculated"));
        return TaxData_GIFI_Income_NonFarm::Calculate();
    }
};

class RecordingBalanceSheet : public TaxData_GIFI_Balance_Sch100
{
public:
    RecordingBalanceSheet() : TaxData_GIFI_Balance_Sch100(GIFI_BALANCE) {}
    int CalculateBeforeF3680() override
    {
        g_pass.call(QStringLiteral("7 balance sheet before line 3680"));
        return TaxData_GIFI_Balance_Sch100::CalculateBeforeF3680();
    }
    int CalculateFinal() override
    {
        g_pass.call(QStringLiteral("9 balance sheet final"));
        return TaxData_GIFI_Balance_Sch100::CalculateFinal();
    }
};

// Marks the point between the net income arriving in the summary, at 7.4, and the result moving on
// to the T2, at 7.6.
class RecordingSummary : public CGIFIData_SummaryIncome
{
public:
    int Calculate() override
    {
        g_pass.call(QStringLiteral("7 GIFI summary calculated"));
        return CGIFIData_SummaryIncome::Calculate();
    }
};

// Its call at 35.2 proves that the taxable income probed at 35.1 was in place before Schedule 33
// calculated.
class RecordingSch33 : public TaxData_Sch33
{
public:
    int Calculate02() override
    {
        g_pass.call(QStringLiteral("35 Schedule 33 calculated"));
        return TaxData_Sch33::Calculate02();
    }
};

// Reports the correction of step 3 for the forms as RecordingStatement does for GIFI schedules,
// and splits step 43 into input (43.1), calculation (43.2) and transfer to the T2 (43.3).
class RecordingSch27 : public TaxData_Sch27
{
public:
    void ValidateAndCorrect() override
    {
        g_pass.call(QStringLiteral("3 form corrected"));
        TaxData_Sch27::ValidateAndCorrect();
    }
    int Calculate02() override
    {
        g_pass.call(QStringLiteral("43 Schedule 27 calculated"));
        return TaxData_Sch27::Calculate02();
    }
};

// Every federal form the factory makes, once each, with the recording forms
// in place of Schedules 27 and 33 and of the GIFI statements; one note, one
// attached document and one of each form a return may hold several times.
std::unique_ptr<IndividualTaxData> fullReturn()
{
    // The T2 is already in here, which is why the loop below starts at 2: id 1 is the T2 itself.
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // Ontario makes the two Schedule 63 probes meaningful: fld_A_on belongs to the province
    // involved, fld_C_nl to one that is not.
    t2Of(*doc).fld_Line750.m_value = PROVINCE_ON;
    for (int id = 2; id < ENUMTYPE_FORM_COUNT; ++id) {
        const ENUMTYPE_FORM type = ENUMTYPE_FORM(id);
        // Schedules 27 and 33 are left out because their recording versions are appended below,
        // and a second copy would leave it open which one the lookup finds. Forms with a nonzero
        // province belong to the provincial side.
        if (type == FORM_SCH27 || type == FORM_SCH33 || getFormProv(type) != 0)
            continue;
        // Not every id has a form behind it. The trial object shows whether the factory can make
        // one and is deleted at once; AddForm is given just the type.
        if (std::unique_ptr<CTaxData_Form> probe{CreateFormData(type)})
            doc->AddForm(type, false, 0);
    }
    // The recording objects go in by hand, since the factory knows only the ordinary classes.
    appendForm(*doc, FORM_SCH27, new RecordingSch27);
    appendForm(*doc, FORM_SCH33, new RecordingSch33);
    appendGIFI(*doc, GIFI_NONFARM_INCOME, new RecordingStatement);
    appendGIFI(*doc, GIFI_BALANCE, new RecordingBalanceSheet);
    appendGIFI(*doc, GIFI_SUMMARY_INCOME, new RecordingSummary);
    doc->AddGIFISchedule(GIFI_BALANCE101, 0);
    // Brings a note into the return so that the step reported as 3.1 has something to calculate.
    STRUCT_TAXNOTE_ENTRY note;
    note.id = 9900;
    note.data = new RecordingNote;
    doc->m_noteList.append(note);
    // The slip list stores pointers, so the entry is allocated on the heap, while the note entry
    // above is appended as a value.
    auto *slip = new STRUCT_SLIP_ENTRY;
    slip->slipType = SLIP_PLAINTEXT;
    slip->id = 9901;
    slip->data = new RecordingSlip;
    doc->m_slipList.append(slip);

    formOf<TaxData_Sch67>(*doc, FORM_SCH67).fld_050.m_value = 0;
    return doc;
}

// Builds the expected log from the two tables the recorder itself uses, so a label is written once
// for probes, and adding a step means adding one entry with the right position.
QStringList expectedPass()
{
    QList<QPair<double, QString>> steps;
    for (const Probe &p : passProbes())
        steps << qMakePair(p.position, p.label);
    for (const auto &c : kPassCalls)
        steps << qMakePair(c.position, QString::fromLatin1(c.label));
    // Merges the tables by position: probes 7.2, 7.4 and 7.6 slot in between calls 7.1, 7.3 and
    // 7.5. The sort is stable, so entries with equal positions keep their order, probes ahead of
    // calls.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const QPair<double, QString> &a, const QPair<double, QString> &b) { return a.first < b.first; });
    QStringList labels;
    for (const auto &s : steps)
        labels << s.second;
    return labels;
}

// Sets the field of that name on the form (a float, box or choice).
void setField(CTaxData_Form &form, const char *name, double value)
{
    // Looks the field up by its run-time name, because the data rows of userOverridesSurvive can
    // carry text but not member pointers of different classes.
    for (CField *f : form.m_fields) {
        if (f->m_name != name)
            continue;
        if (auto *a = dynamic_cast<CFloatField *>(f))
            a->m_value = value;
        else if (auto *b = dynamic_cast<CBoolField *>(f))
            b->m_value = int(value);
        else if (auto *i = dynamic_cast<CIntField *>(f))
            i->m_value = int(value);
        // Ends at the first field of that name.
        return;
    }
    // Records the failure and returns from this helper only; the calling test carries on.
    QFAIL(qPrintable(QStringLiteral("no field %1").arg(QLatin1String(name))));
}

// Reads back what setField wrote, with box and choice values widened to double so that one
// comparison serves the three field types.
double fieldValue(CTaxData_Form &form, const char *name)
{
    for (CField *f : form.m_fields) {
        if (f->m_name != name)
            continue;
        if (auto *a = dynamic_cast<CFloatField *>(f))
            return a->m_value;
        if (auto *b = dynamic_cast<CBoolField *>(f))
            return b->m_value;
        if (auto *i = dynamic_cast<CIntField *>(f))
            return i->m_value;
    }
    // Returned when no readable field has that name. No row types such a value, so comparing it
    // with an expected amount fails.
    return -1e300;
}

} // namespace

// Tests the calculation through real returns. The members hold what must last for the whole run:
// the plug-in directory, and the global settings to put back at the end.
class TestCalculationDriver : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last.
    void initTestCase();
    void cleanupTestCase();

    void onePassRunsTheStepsInOrder();
    void wholeCalculationRunsTwoPassesAroundSchedule31();
    void provincialPassesGetTheCurrentForms();
    void returnWithoutT2IsLeftAlone();
    void newReturnGetsItsRequiredForms();

    // Qt Test pairs each function ending in _data with the test of the same name and runs that
    // test once per row.
    void businessLimitByDays_data();
    void businessLimitByDays();
    void signsOfCarriedAmounts_data();
    void signsOfCarriedAmounts();
    void userOverridesSurvive_data();
    void userOverridesSurvive();
    void userOverridesAgainstEveryWrite();
    void provincialTotalSign_data();
    void provincialTotalSign();
    void copiedAndAssignedTransfers();
    void absentSourcesLeaveZero();
    void multiCopyFormsAreSummed();
    void fuelChargeProvinces();

private:
    // A member and not a local, because the directory is deleted with its object and the plug-ins
    // have to stay in place while the tests run.
    QTemporaryDir m_plugins;
    // Value of the static CFloatField flag before the tests changed it.
    bool m_wholeUnits = false;
    // The host that was set before the tests, kept for restoring.
    DocumentHost m_host;
};

void TestCalculationDriver::initTestCase()
{
    QVERIFY(installPluginsWithStandIns(m_plugins.path(), QStringLiteral(RECORDING_PLUGIN_DIR)));
    // Saved before the next line overwrites it. The flag is static and so applies to every
    // CFloatField in the process.
    m_wholeUnits = CFloatField::p_for_quorvin;
    CFloatField::p_for_quorvin = true;
    DocumentHost host;
    // Supplies a fixed software code. Step 2 is seen only when the T2's code differs from the
    // marker it was reset to, so a non-empty code is needed here.
    host.softwareCode = [] { return CString("QV17"); };
    // setDocumentHost hands back the host it replaces, which cleanupTestCase installs again.
    m_host = setDocumentHost(host);
}

void TestCalculationDriver::cleanupTestCase()
{
    CFloatField::p_for_quorvin = m_wholeUnits;
    setDocumentHost(m_host);
}

// Calls CalculateForms directly, because Calculate runs the pass twice and would blur the log.
void TestCalculationDriver::onePassRunsTheStepsInOrder()
{
    std::unique_ptr<IndividualTaxData> doc = fullReturn();
    ProvincialCallLog provinces;
    // Turns each provincial call into its numbered label and sends it to the same recorder as the
    // form calls, so both kinds land in one sequence.
    provinces.onCall = [](const ProvincialCall &c) { g_pass.call(stepOf(c.name)); };

    // Recording starts after the return is built and stops before the comparison, so neither
    // construction nor later lookups add to the log.
    g_pass.start(*doc);
    doc->CalculateForms(nullptr, 0);
    g_pass.stop();

    QCOMPARE(g_pass.events, expectedPass());
}

void TestCalculationDriver::wholeCalculationRunsTwoPassesAroundSchedule31()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // A credit on Schedule 76 is what makes this return need Schedule 31, which it does not hold
    // yet.
    formOf<TaxData_Sch76>(*doc, FORM_SCH76).fld_155.m_value = 5000.0;
    QVERIFY(!doc->hasForm(FORM_SCH31));

    ProvincialCallLog provinces;
    QStringList calls;
    provinces.onCall = [&](const ProvincialCall &c) {
        // These two calls receive the long list of twelve forms, in which index 9 is Schedule 31;
        // see cluster in provincialPassesGetTheCurrentForms. The other calls get shorter lists and
        // are noted by name alone.
        const bool sch31 = c.name.endsWith(QLatin1String("S5Step10")) || c.name.endsWith(QLatin1String("StepLast"));
        // value(9) gives null instead of failing if the list is shorter than expected.
        calls << (sch31 ? QStringLiteral("%1 sch31=%2").arg(c.name).arg(c.forms.value(9) ? "yes" : "no") : c.name);
    };
    // The expected result is 1 here and again on the second calculation, while a return that ends
    // without Schedule 31 gives 0 in newReturnGetsItsRequiredForms.
    QCOMPARE(doc->Calculate(nullptr), 1);

    // The four provincial calls of one pass, with %1 where the presence of Schedule 31 belongs.
    const QStringList pass = {QStringLiteral("ExchangeWithFedForms"), QStringLiteral("CalculateBefore_S5Step10 sch31=%1"),
                              QStringLiteral("CalculateBefore_S5StepB4RefundableCredit"),
                              QStringLiteral("CalculateBefore_S5StepLast sch31=%1")};
    // Joined into one string, a single arg fills both %1 markers, and split restores the list. The
    // first pass sees no Schedule 31, the second sees the one added between them, and the summary
    // page is filled once at the end.
    const QStringList expected = QStringList()
        << pass.join(QLatin1Char('|')).arg(QStringLiteral("no")).split(QLatin1Char('|'))
        << pass.join(QLatin1Char('|')).arg(QStringLiteral("yes")).split(QLatin1Char('|'))
        << QStringLiteral("FillSummaryPage");
    QCOMPARE(calls, expected);

    auto *sch31 = doc->form<TaxData_Sch31>(FORM_SCH31);
    // Stops here if the schedule is missing, before the pointer is used.
    QVERIFY(sch31);
    QCOMPARE(sch31->fld_170.m_value, 5000.0);

    // Again: the same answer and no second Schedule 31.
    calls.clear();
    QCOMPARE(doc->Calculate(nullptr), 1);
    QCOMPARE(countOf(*doc, FORM_SCH31), 1);
    // Two passes of four calls and one FillSummaryPage: 2 x 4 + 1 = 9.
    QCOMPARE(calls.size(), 9);
}

// Compares addresses, not contents: a manager must be handed the very form objects that the return
// holds. The recorder is idle here, so the recording forms in fullReturn just calculate.
void TestCalculationDriver::provincialPassesGetTheCurrentForms()
{
    std::unique_ptr<IndividualTaxData> doc = fullReturn();
    ProvincialCallLog provinces;
    doc->Calculate(nullptr);

    IndividualTaxData &d = *doc;
    // Looks the forms up after the calculation, so the expected addresses are those of the forms
    // the return ends with.
    auto f = [&d](ENUMTYPE_FORM type) -> const void * { return d.getFormData(type, false); };
    const QList<const void *> exchange = {f(FORM_T2), f(FORM_SCH5), f(FORM_SCH7), f(FORM_SCH17), f(FORM_SCH18),
                                          f(FORM_SCH23)};
    // The order is that of the arguments. Other tests rely on it by index: Schedule 5 is at 3 and
    // Schedule 31 at 9.
    const QList<const void *> cluster = {f(FORM_T2),   f(FORM_SCH1),  f(FORM_SCH4),  f(FORM_SCH5),
                                         f(FORM_SCH6), f(FORM_SCH7),  f(FORM_SCH8),  f(FORM_SCH21),
                                         f(FORM_SCH27), f(FORM_SCH31), f(FORM_SCH38), f(FORM_T661)};
    const QList<const void *> refundable = {f(FORM_T2), f(FORM_SCH5), f(FORM_SCH7)};
    // Without this check a form missing from the return would match a null argument and the
    // comparison would pass for nothing.
    QVERIFY(!cluster.contains(nullptr));
    QCOMPARE(provinces.calls.size(), 9);
    // Calls 0 to 3 belong to the first pass, 4 to 7 to the second, and 8 is the summary page.
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(provinces.calls.at(4 * pass).forms, exchange);
        QCOMPARE(provinces.calls.at(4 * pass + 1).forms, cluster);
        QCOMPARE(provinces.calls.at(4 * pass + 2).forms, refundable);
        QCOMPARE(provinces.calls.at(4 * pass + 3).forms, cluster);
    }
    QCOMPARE(provinces.calls.at(8).forms, QList<const void *>{f(FORM_SUMMARY)});
}

// A return lacking its T2 must come through both entry points unchanged, with no forms added and
// no province called.
void TestCalculationDriver::returnWithoutT2IsLeftAlone()
{
    IndividualTaxData doc;
    // With the managers in place, the empty call log below means they were passed over, not that
    // there were none to call.
    doc.createProvincialManagers();
    doc.AddForm(FORM_SCH4, false, 0);
    formOf<TaxData_Sch4>(doc, FORM_SCH4).fld_130.m_value = 12.5;
    // Snapshot of the stored bytes, which also reveals a changed amount that the form counts would
    // miss.
    const QByteArray before = storeReturn(doc);

    ProvincialCallLog provinces;
    QCOMPARE(doc.Calculate(nullptr), 0);
    doc.CalculateForms(nullptr, 0);

    QCOMPARE(doc.m_formList.size(), 1);
    QVERIFY(doc.m_gifiList.isEmpty());
    QVERIFY(provinces.calls.isEmpty());
    QCOMPARE(storeReturn(doc), before);
}

void TestCalculationDriver::newReturnGetsItsRequiredForms()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // Starts from a return with little more than a T2 and checks which forms the calculation adds
    // by itself.
    QCOMPARE(doc->Calculate(nullptr), 0);
    QVERIFY(doc->hasForm(FORM_SCH1));
    QVERIFY(doc->hasForm(FORM_SUMMARY));
    QVERIFY(doc->hasGIFISchedule(GIFI_BALANCE));
    QVERIFY(doc->hasGIFISchedule(GIFI_SUMMARY_INCOME));
    QVERIFY(doc->hasGIFISchedule(GIFI_NOTES_CHECKLIST));
    // Schedule 31 is added on demand; nothing here calls for it, unlike the Schedule 76 credit in
    // wholeCalculationRunsTwoPassesAroundSchedule31.
    QVERIFY(!doc->hasForm(FORM_SCH31));

    // Calculating again adds nothing more.
    const int forms = doc->m_formList.size();
    const int schedules = doc->m_gifiList.size();
    doc->Calculate(nullptr);
    QCOMPARE(doc->m_formList.size(), forms);
    QCOMPARE(doc->m_gifiList.size(), schedules);
}

void TestCalculationDriver::businessLimitByDays_data()
{
    // At 300 days the limit is 500000 x 300 / 365 = 410958.90, which becomes 410959. The rows with
    // Schedule 23 expect the same figure, so the limit must be reduced once on either route.
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("withSch23");
    QTest::addColumn<double>("line410");
    // 500000 x days / 365, rounded to whole dollars, below 51 weeks only.
    QTest::newRow("300 days") << 300 << false << 410959.0;
    QTest::newRow("300 days, Schedule 23") << 300 << true << 410959.0;
    // The last length that is reduced: 500000 x 356 / 365 = 487671.23, giving 487671. One day more
    // makes 357 = 51 x 7, and the full limit applies.
    QTest::newRow("356 days") << 356 << false << 487671.0;
    QTest::newRow("357 days") << 357 << false << 500000.0;
    QTest::newRow("357 days, Schedule 23") << 357 << true << 500000.0;
    QTest::newRow("360 days") << 360 << false << 500000.0;
    QTest::newRow("full year") << 365 << true << 500000.0;
    QTest::newRow("leap year") << 366 << false << 500000.0;
}

void TestCalculationDriver::businessLimitByDays()
{
    QFETCH(int, days);
    QFETCH(bool, withSch23);
    QFETCH(double, line410);

    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    TaxData_T2New &t2 = t2Of(*doc);
    // A tax year of 366 days fits into one calendar year only if it is a leap year.
    const QDate start = days == 366 ? QDate(2028, 1, 1) : QDate(2026, 1, 1);
    t2.fld_StartDate.m_date = start;
    // Both dates count, hence days - 1: 300 days from 1 January 2026 end on 27 October.
    t2.fld_EndDate.m_date = start.addDays(days - 1);
    // One corporation with the whole limit, 100 percent of 500000, entered before any reduction
    // for a short year.
    if (withSch23) {
        auto &sch23 = formOf<TaxData_Sch23>(*doc, FORM_SCH23);
        sch23.fld_LimitB4_1.m_value = 500000.0;
        sch23.fld_Percent_1.m_value = 100.0;
        sch23.fld_LimitAfter_1.m_value = 500000.0;
    }
    doc->Calculate(nullptr);

    QCOMPARE(t2.fld_NumDaysTaxYear.m_value, double(days));
    QCOMPARE(t2.fld_410.m_value, line410);
}

namespace {

// One case of an amount that changes sign or is floored as it moves.
struct SignCase {
    // Becomes the name of the data row and so identifies the case in the test output.
    const char *name;
    // Runs on a new T2 return before Calculate; it sets inputs and adds the schedules the transfer
    // needs.
    std::function<void(IndividualTaxData &)> setUp;
    // Runs on the same return after Calculate. A failed QCOMPARE leaves this function only, but
    // the failure still counts for the test.
    std::function<void(IndividualTaxData &)> check;
};

// Built once and shared by the data function and the test, so an index stored in a row refers to
// the same case in both.
const std::vector<SignCase> &signCases()
{
    static const std::vector<SignCase> cases = {
        {"a capital loss goes to Schedule 4 as a positive amount",
         [](IndividualTaxData &doc) {
             auto &sch6 = formOf<TaxData_Sch6>(doc, FORM_SCH6);
             // The sign of the total decides where the amount goes. The 900 set below must not
             // reach Schedule 1 when the total is a loss.
             sch6.fld_Part9_total_gain.m_value = -1500.0;
             sch6.fld_Part9_gain.m_value = 900.0;
             // Called for its effect: the target schedule has to be in the return.
             formOf<TaxData_Sch4>(doc, FORM_SCH4);
         },
         [](IndividualTaxData &doc) {
             QCOMPARE(formOf<TaxData_Sch1>(doc, FORM_SCH1).fld_113.m_value, 0.0);
             QCOMPARE(formOf<TaxData_Sch4>(doc, FORM_SCH4).fld_210.m_value, 1500.0);
         }},
        {"a capital gain goes to Schedule 1",
         [](IndividualTaxData &doc) {
             auto &sch6 = formOf<TaxData_Sch6>(doc, FORM_SCH6);
             sch6.fld_Part9_total_gain.m_value = 1800.0;
             sch6.fld_Part9_gain.m_value = 900.0;
             formOf<TaxData_Sch4>(doc, FORM_SCH4).fld_210.m_value = 77.0;
         },
         [](IndividualTaxData &doc) {
             QCOMPARE(formOf<TaxData_Sch1>(doc, FORM_SCH1).fld_113.m_value, 900.0);
             QCOMPARE(formOf<TaxData_Sch4>(doc, FORM_SCH4).fld_210.m_value, 0.0);
         }},
        {"negative investment income lines give no line 401",
         [](IndividualTaxData &doc) {
             auto *s = dynamic_cast<TaxData_GIFI_Income_NonFarm *>(doc.FindGIFISchedule(GIFI_NONFARM_INCOME, 0, true));
             // Together the two lines make -300 + 100 = -200, and a negative sum is floored at 0.
             s->fld_8210.m_value = -300.0;
             s->fld_8211.m_value = 100.0;
         },
         [](IndividualTaxData &doc) { QCOMPARE(formOf<TaxData_Sch1>(doc, FORM_SCH1).fld_401.m_value, 0.0); }},
        {"a negative active business income leaves line 400 at 0",
         [](IndividualTaxData &doc) { formOf<TaxData_Sch7>(doc, FORM_SCH7).fld_IncActBusi.m_value = -2500.0; },
         [](IndividualTaxData &doc) { QCOMPARE(t2Of(doc).fld_IncomeFromActiveBusiness.m_value, 0.0); }},
        {"Schedule 31 limits do not go below 0",
         [](IndividualTaxData &doc) {
             auto &sch31 = formOf<TaxData_Sch31>(doc, FORM_SCH31);
             sch31.fld_260.m_value = -40.0;
             sch31.fld_560.m_value = -40.0;
             sch31.fld_785.m_value = -40.0;
         },
         [](IndividualTaxData &doc) {
             auto &sch31 = formOf<TaxData_Sch31>(doc, FORM_SCH31);
             // Asks only for a limit of at least 0, since the calculation also moves these lines
             // by amounts from the T2.
             QVERIFY(sch31.fld_260.m_value >= 0);
             QVERIFY(sch31.fld_560.m_value >= 0);
             QVERIFY(sch31.fld_785.m_value >= 0);
         }},
        {"a negative clean technology credit reaches Schedule 31 as 0",
         [](IndividualTaxData &doc) {
             // Schedule 31 is added here as well, so the check concerns the amount that reaches
             // it.
             formOf<TaxData_Sch76>(doc, FORM_SCH76).fld_155.m_value = -700.0;
             formOf<TaxData_Sch31>(doc, FORM_SCH31);
         },
         [](IndividualTaxData &doc) { QCOMPARE(formOf<TaxData_Sch31>(doc, FORM_SCH31).fld_170.m_value, 0.0); }},
        {"negative credits reach the T2 as 0",
         [](IndividualTaxData &doc) {
             // Each source gets its own amount, so a value that slips through shows which schedule
             // it came from.
             formOf<TaxData_Sch58>(doc, FORM_SCH58).fld_credit.m_value = -10.0;
             formOf<TaxData_Sch63>(doc, FORM_SCH63).fld_495.m_value = -20.0;
             formOf<TaxData_Sch31>(doc, FORM_SCH31).fld_310.m_value = -30.0;
             formOf<TaxData_Sch21>(doc, FORM_SCH21).fld_busi_credit_total.m_value = -40.0;
             formOf<TaxData_Sch18>(doc, FORM_SCH18).fld_190.m_value = -50.0;
             formOf<TaxData_T1131>(doc, FORM_T1131).fld_620.m_value = -60.0;
         },
         [](IndividualTaxData &doc) {
             TaxData_T2New &t2 = t2Of(doc);
             QCOMPARE(t2.fld_Line798.m_value, 0.0);
             QCOMPARE(t2.fld_Line795.m_value, 0.0);
             QCOMPARE(t2.fld_Line780.m_value, 0.0);
             QCOMPARE(t2.fld_Line636.m_value, 0.0);
             QCOMPARE(t2.fld_Line788.m_value, 0.0);
             QCOMPARE(t2.fld_Line796.m_value, 0.0);
         }},
        {"a negative SR&ED amount gives T661 line 460 0",
         [](IndividualTaxData &doc) {
             formOf<TaxData_T661>(doc, FORM_T661);
             // With no income in the return, a deduction of 8000 is enough to produce the loss.
             formOf<TaxData_Sch8>(doc, FORM_SCH8).fld_CCA.m_value = 8000.0; // Schedule 1 line 403: a loss
         },
         [](IndividualTaxData &doc) { QCOMPARE(formOf<TaxData_T661>(doc, FORM_T661).fld_460.m_value, 0.0); }},
    };
    return cases;
}

} // namespace

void TestCalculationDriver::signsOfCarriedAmounts_data()
{
    addCaseRows(signCases());
}

void TestCalculationDriver::signsOfCarriedAmounts()
{
    QFETCH(int, index);
    // The row carries only the position in signCases; the functions themselves are fetched from
    // the shared list.
    const SignCase &c = signCases()[size_t(index)];
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    c.setUp(*doc);
    doc->Calculate(nullptr);
    c.check(*doc);
}

void TestCalculationDriver::userOverridesSurvive_data()
{
    // An ENUMTYPE_FORM number, stored as int and cast back in the test.
    QTest::addColumn<int>("formType");
    QTest::addColumn<QByteArray>("field");
    // Written out in each row because the box names follow no single pattern: fld_101_overwrite,
    // fld_overwrite_417 and fld_ws_overwrite_page1_032 all occur.
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("Schedule 1 line 101") << 2 << QByteArray("fld_101") << QByteArray("fld_101_overwrite");
    QTest::newRow("Schedule 1 line 102") << 2 << QByteArray("fld_102") << QByteArray("fld_102_overwrite");
    QTest::newRow("Schedule 1 line 104") << 2 << QByteArray("fld_104") << QByteArray("fld_104_overwrite");
    QTest::newRow("Schedule 1 line 105") << 2 << QByteArray("fld_105") << QByteArray("fld_105_overwrite");
    QTest::newRow("Schedule 1 line 106") << 2 << QByteArray("fld_106") << QByteArray("fld_106_overwrite");
    QTest::newRow("Schedule 1 line 118") << 2 << QByteArray("fld_118") << QByteArray("fld_118_overwrite");
    QTest::newRow("Schedule 1 line 121") << 2 << QByteArray("fld_121") << QByteArray("fld_121_overwrite");
    QTest::newRow("Schedule 1 line 123") << 2 << QByteArray("fld_123") << QByteArray("fld_123_overwrite");
    QTest::newRow("Schedule 1 line 401") << 2 << QByteArray("fld_401") << QByteArray("fld_401_overwrite");
    QTest::newRow("T661 line 370") << 163 << QByteArray("fld_370") << QByteArray("fld_370_overwrite");
    QTest::newRow("T661 line 460") << 163 << QByteArray("fld_460") << QByteArray("fld_460_overwrite");
    QTest::newRow("Schedule 7 line 002") << 7 << QByteArray("fld_page1_002") << QByteArray("fld_page1_002_overwrite");
    QTest::newRow("Schedule 7 line 012") << 7 << QByteArray("fld_page1_012") << QByteArray("fld_page1_012_overwrite");
    QTest::newRow("Schedule 7 line 032") << 7 << QByteArray("fld_page1_032")
                                          << QByteArray("fld_ws_overwrite_page1_032");
    QTest::newRow("Schedule 7 line 062") << 7 << QByteArray("fld_page1_062")
                                          << QByteArray("fld_ws_overwrite_page1_062");
    QTest::newRow("T2 line 417") << 1 << QByteArray("fld_417") << QByteArray("fld_overwrite_417");
    QTest::newRow("Schedule 27 line 120") << 32 << QByteArray("fld_120") << QByteArray("fld_120_overwrite");
    QTest::newRow("Schedule 33 taxable income") << 36 << QByteArray("fld_TaxInc") << QByteArray("fld_TaxInc_overwrite");
    QTest::newRow("Schedule 18 amount D") << 26 << QByteArray("fld_D") << QByteArray("fld_overwrite_D");
    QTest::newRow("Schedule 31 line 260") << 35 << QByteArray("fld_260") << QByteArray("fld_260_overwrite");
    QTest::newRow("Schedule 31 line 560") << 35 << QByteArray("fld_560") << QByteArray("fld_560_overwrite");
    QTest::newRow("Schedule 31 line 785") << 35 << QByteArray("fld_785") << QByteArray("fld_785_overwrite");
}

void TestCalculationDriver::userOverridesSurvive()
{
    QFETCH(int, formType);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, box);
    const double typed = 1234.56;

    // The unticked round gives the ticked one its meaning: it shows that the calculation does
    // write this field, so an amount that survives with the box ticked survived because of the
    // box.
    for (const bool ticked : {true, false}) {
        std::unique_ptr<IndividualTaxData> doc = newT2Return();
        // Schedule 7 takes lines 002 and 012 only beside Schedule 6, and
        // line 062 beside Schedule 3.
        formOf<TaxData_Sch6>(*doc, FORM_SCH6);
        formOf<TaxData_Sch3>(*doc, FORM_SCH3);
        formOf<TaxData_Sch7>(*doc, FORM_SCH7);
        // Fetched after the schedules above are in place; the form is added if the row names one
        // the return does not have yet.
        CTaxData_Form &form = *doc->getFormData(ENUMTYPE_FORM(formType), true);
        setField(form, field.constData(), typed);
        setField(form, box.constData(), ticked ? 1 : 0);
        // Schedule 31's limits move by the T2's page 7 amounts.
        t2Of(*doc).fld_LineEPage7.m_value = 100.0;

        // A single pass, matching the single adjustment in the Schedule 31 expectation below.
        doc->CalculateForms(nullptr, 0);

        // The calculation must leave the user's tick itself alone too.
        QCOMPARE(fieldValue(form, box.constData()), ticked ? 1.0 : 0.0);
        const double after = fieldValue(form, field.constData());
        if (ticked) {
            QCOMPARE(after, typed);
        } else if (formType == FORM_SCH31) {
            const TaxData_T2New &t2 = t2Of(*doc);
            // These limits are adjusted, not replaced, so the typed amount stays part of the
            // result. With 100 on line E and 0 on line F, 1234.56 becomes 1334.56; a negative
            // result stops at 0.
            QCOMPARE(after, std::max(0.0, typed + t2.fld_LineEPage7.m_value - t2.fld_LineFPage7.m_value));
        } else {
            QVERIFY2(after != typed, "the calculation did not take the amount over");
        }
    }
}

// The writes that come besides the main transfer leave a ticked box's amount
// alone too.
void TestCalculationDriver::userOverridesAgainstEveryWrite()
{
    // Runs the complete Calculate, so the ticked amounts have to last through both passes.
    for (const bool ticked : {true, false}) {
        std::unique_ptr<IndividualTaxData> doc = newT2Return();
        auto &sch7 = formOf<TaxData_Sch7>(*doc, FORM_SCH7);
        sch7.fld_ws_bFirstAfter2018.m_value = 1;
        sch7.fld_744.m_value = 9000.0; // more than the user's line 417
        sch7.fld_page1_062.m_value = 62.0; // no Schedule 3: cleared unless kept
        sch7.fld_ws_overwrite_page1_062.m_value = ticked;
        TaxData_T2New &t2 = t2Of(*doc);
        t2.fld_417.m_value = 417.0;
        t2.fld_overwrite_417.m_value = ticked;

        doc->Calculate(nullptr);

        // Unticked, the larger 9000 from Schedule 7 replaces 417.
        QCOMPARE(t2.fld_417.m_value, ticked ? 417.0 : 9000.0);
        QCOMPARE(sch7.fld_page1_062.m_value, ticked ? 62.0 : 0.0);
        QCOMPARE(t2.fld_overwrite_417.m_value, int(ticked));
        QCOMPARE(sch7.fld_ws_overwrite_page1_062.m_value, int(ticked));
    }
}

void TestCalculationDriver::provincialTotalSign_data()
{
    QTest::addColumn<double>("line255");
    QTest::addColumn<double>("line760");
    QTest::addColumn<double>("line812");
    QTest::newRow("tax") << 500.0 << 500.0 << 0.0;
    QTest::newRow("refund") << -321.0 << 0.0 << 321.0;
    QTest::newRow("nothing") << 0.0 << 0.0 << 0.0;
}

void TestCalculationDriver::provincialTotalSign()
{
    QFETCH(double, line255);
    QFETCH(double, line760);
    QFETCH(double, line812);

    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    formOf<TaxData_Sch5>(*doc, FORM_SCH5);
    // A province's manager sets Schedule 5's total in its last pass.
    ProvincialCallLog provinces;
    // Writes the total from inside the pass, at step 67, just before step 68 carries it to the T2.
    // A value set before Calculate might be recalculated on the way.
    provinces.onCall = [line255](const ProvincialCall &c) {
        // Of the four calls in a pass only this one is used. Index 3 is Schedule 5 in its form
        // list; the cast is needed because the log keeps the forms as const void pointers.
        if (c.name == QLatin1String("CalculateBefore_S5StepLast"))
            static_cast<TaxData_Sch5 *>(const_cast<void *>(c.forms.at(3)))->fld_255.m_value = line255;
    };
    doc->Calculate(nullptr);
    QCOMPARE(t2Of(*doc).fld_Line760.m_value, line760);
    QCOMPARE(t2Of(*doc).fld_Line812.m_value, line812);
}

void TestCalculationDriver::copiedAndAssignedTransfers()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    auto *statement = dynamic_cast<TaxData_GIFI_Income_NonFarm *>(doc->FindGIFISchedule(GIFI_NONFARM_INCOME, 0, true));
    statement->fld_8459.m_value = 1000.4;
    statement->fld_8670.m_value = 4.2;
    statement->fld_8523.m_value = 301.0; // half of it, assigned
    auto &sch4 = formOf<TaxData_Sch4>(*doc, FORM_SCH4);
    sch4.fld_530.m_value = 530.25;
    sch4.fld_225.m_value = 101.0; // half of it, assigned
    auto &sch6 = formOf<TaxData_Sch6>(*doc, FORM_SCH6);
    formOf<TaxData_Sch75>(*doc, FORM_SCH75).fld_430.m_value = 10.4;
    formOf<TaxData_Sch78>(*doc, FORM_SCH78).fld_330.m_value = 0.3; // added to line 580, assigned

    doc->Calculate(nullptr);

    auto &sch1 = formOf<TaxData_Sch1>(*doc, FORM_SCH1);
    QCOMPARE(sch1.fld_104.m_value, 1004.6);
    QCOMPARE(sch1.fld_121.m_value, 151.0);
    QCOMPARE(sch6.fld_Part6_655.m_value, 530.25);
    QCOMPARE(t2Of(*doc).fld_NetCapitalLoss.m_value, 51.0);
    // 10.4 + 0.3 = 10.7, rounded to 11.
    QCOMPARE(t2Of(*doc).fld_580.m_value, 11.0);
}

void TestCalculationDriver::absentSourcesLeaveZero()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // The first calculation carries real amounts over, so the zeros checked later prove clearing
    // and not just fields that were never filled.
    formOf<TaxData_Sch43>(*doc, FORM_SCH43).fld_340.m_value = 43.0;
    formOf<TaxData_Sch78>(*doc, FORM_SCH78).fld_line_K.m_value = 78.0;
    formOf<TaxData_Sch2>(*doc, FORM_SCH2).fld_260.m_value = 260.0;
    auto &sch31 = formOf<TaxData_Sch31>(*doc, FORM_SCH31);
    doc->Calculate(nullptr);
    TaxData_T2New &t2 = t2Of(*doc);
    QCOMPARE(t2.fld_Line716.m_value, 43.0);
    QCOMPARE(t2.fld_Line726.m_value, 78.0);
    QCOMPARE(t2.fld_CharityDonation.m_value, 260.0);

    // The user removes the schedules: nothing of theirs stays behind.
    sch31.fld_200.m_value = 999.0;
    // The T2 and Schedule 31 stay in the return, so the references to them remain usable after the
    // removal.
    for (ENUMTYPE_FORM type : {FORM_SCH43, FORM_SCH78, FORM_SCH2})
        doc->RemoveForm(doc->getFormData(type, false), true);
    doc->Calculate(nullptr);
    QCOMPARE(t2.fld_Line716.m_value, 0.0);
    QCOMPARE(t2.fld_Line726.m_value, 0.0);
    QCOMPARE(t2.fld_CharityDonation.m_value, 0.0);
    QCOMPARE(sch31.fld_200.m_value, 0.0);
}

void TestCalculationDriver::multiCopyFormsAreSummed()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    auto &t661 = formOf<TaxData_T661>(*doc, FORM_T661);
    // Each lookup with id 0 and true must give a new copy of the form. With two copies the sum is
    // 1200 + 34.5 = 1234.5; a shared one would leave 34.5.
    for (double amount : {1200.0, 34.5})
        dynamic_cast<TaxData_T1263 *>(doc->FindForm(FORM_T1263, 0, true)->data)->fld_704.m_value = amount;
    for (double amount : {10.0, 20.0, 30.0}) {
        // Spreads the amounts over the three worksheet kinds: 10 to the first, 20 to the second
        // and 30 to the third.
        const ENUMTYPE_FORM type = amount < 15 ? FORM_SCH54_WS_CCPC : amount < 25 ? FORM_SCH54_WS_AMALGAMATION
                                                                                   : FORM_SCH54_WS_WINDUP;
        CTaxData_Form *ws = doc->FindForm(type, 0, true)->data;
        // The total sits in a differently named field on each kind, so it is set by name.
        setField(*ws, type == FORM_SCH54_WS_CCPC ? "fld_part4_T" : type == FORM_SCH54_WS_AMALGAMATION ? "fld_part5_T"
                                                                                                      : "fld_part6_T",
                 amount);
    }
    doc->Calculate(nullptr);
    QCOMPARE(t661.fld_370.m_value, 1234.5);

    // The worksheets count whether Schedule 54 is there or not.
    auto &sch54 = formOf<TaxData_Sch54>(*doc, FORM_SCH54);
    doc->Calculate(nullptr);
    // 10 + 20 + 30, taken from three different kinds of worksheet.
    QCOMPARE(sch54.fld_520.m_value, 60.0);
}

void TestCalculationDriver::fuelChargeProvinces()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // Makes Ontario the only province involved, so the lines for nl and ab have to be cleared
    // while those for on are kept.
    t2Of(*doc).fld_Line750.m_value = PROVINCE_ON;
    auto &sch63 = formOf<TaxData_Sch63>(*doc, FORM_SCH63);
    sch63.fld_100.m_value = 4321.0;
    // Four of these belong to provinces not involved and must end at 0. The fifth, fld_C_on, has
    // to keep its 5, which shows that the clearing goes by province.
    for (CFloatField *f : {&sch63.fld_C_nl, &sch63.fld_F_nl, &sch63.fld_C_ab, &sch63.fld_F_ab, &sch63.fld_C_on})
        f->m_value = 5.0;
    doc->Calculate(nullptr);

    QCOMPARE(sch63.fld_A_on.m_value, 4321.0);
    QCOMPARE(sch63.fld_C_on.m_value, 5.0);
    for (CFloatField *f : {&sch63.fld_C_nl, &sch63.fld_F_nl, &sch63.fld_C_ab, &sch63.fld_F_ab})
        QCOMPARE(f->m_value, 0.0);
    QCOMPARE(sch63.fld_A_nl.m_value, 0.0);
}

// Supplies main and runs the private slots as tests. The moc output is included after it because
// the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestCalculationDriver)
#include "tst_calculationdriver.moc"
