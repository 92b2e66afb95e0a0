/*
 * Visitors that are run over the return's form and GIFI lists, one entry per call, to stamp
 * identity data, write filing records, count statements or add up totals. What the untyped context
 * points to depends on the visitor: the T2, the filing pass state, an int counter or the income
 * summary. It is cast without a check, so the caller must pair each visitor with the right kind.
 * Every visit first raises m_count, even for an entry it then skips, and returns true in all
 * cases. Totals build up in members that nothing here resets, so a visitor reused for a second
 * pass adds to the first.
 */
#include "document/formvisitors.h"

#include "core/cstring.h"
#include "forms/formregistry.h"
#include "forms/netfilelines.h"
#include "forms/formheaders.h"
#include "forms/taxdataform.h"
#include "gifi/cgifidata_farm_income.h"
#include "gifi/cgifidata_summaryincome.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "t2/taxdata_t2new.h"

#include <QString>

// Default hooks for visitors that need no work before or after a pass; they ignore the context and
// report true.
bool CEnumTaxFormObj::onBegin(void *) { return true; }
bool CEnumTaxFormObj::onEnd(void *) { return true; }
CEnumTaxFormObj::~CEnumTaxFormObj() = default;

bool CEnumTaxGIFIScheduleObj::onBegin(void *) { return true; }
bool CEnumTaxGIFIScheduleObj::onEnd(void *) { return true; }
CEnumTaxGIFIScheduleObj::~CEnumTaxGIFIScheduleObj() = default;

CEnumTaxNoteObj::~CEnumTaxNoteObj() = default;

namespace {

// The T2's full business number as every schedule shows it.
CString fullBusinessNumber(const TaxData_T2New &t2)
{
    // Joined with no separators or padding: parts "123456789" and "0001" give "123456789RC0001".
    return t2.fld_BN1.m_value + CString("RC") + t2.fld_BN2.m_value;
}

void copyNameNumberAndYearEnd(const TaxData_T2New &t2, CTaxDataBase01 &form)
{
    // The name and year end are assigned as whole fields, while the number is built text and
    // replaces only the value of its field.
    form.fld_CorpName2 = t2.fld_CorpName2;
    form.fld_BusiNumber.m_value = fullBusinessNumber(t2);
    form.fld_TaxYearEnd = t2.fld_EndDate;
}

// One form's filing record: its header line, then its lines.
void writeFormRecord(CTaxData_Form &form, NetfileGenObjParamStruct &state, bool gifi)
{
    if (gifi)
        form.WriteNetfileHeaderForGIFI(&state);
    else
        form.WriteNetfileHeaderForForm(&state);
    // Stands in when the pass carries no counter. It starts at 0 for every form, so nothing
    // carries over from one form to the next in that case.
    int scratch = 0;
    form.WriteNetfile(state.purpose, state.fieldMap, state.file, state.counter ? *state.counter : scratch);
}

// The pass state, or null when there is nothing to write for the entry.
template <typename Entry>
NetfileGenObjParamStruct *filingPass(Entry *entry, void *context)
{
    // A non-null result therefore also proves that entry and entry->data are set, which is why
    // callers dereference both without a further test. A null context ends the same way as an
    // empty entry: nothing is written.
    return entry && entry->data ? static_cast<NetfileGenObjParamStruct *>(context) : nullptr;
}

bool hasFilingCode(ENUMTYPE_FORM type)
{
    const char *code = getFormInfo(type).code;
    // A code made only of spaces counts as none, as does a null one.
    return code && !QString::fromLatin1(code).trimmed().isEmpty();
}

// Keeps the number and its displayed text in step. The text has at least two digits: 3 becomes
// "03", 12 stays "12" and 100 becomes "100".
void setStatementNumber(CStringField &seqno, int &member, int number)
{
    member = number;
    seqno.m_value = CString().sprintf2023("%02d", number);
}

int nextStatement(void *context, int &fallback)
{
    int *counter = context ? static_cast<int *>(context) : &fallback;
    // Raised before use, so the counter holds the last number given out: starting from 0, the
    // first statement is 1.
    return ++*counter;
}

void addTo(void *context)
{
    if (context)
        ++*static_cast<int *>(context);
}

} // namespace

bool CT2FormSetBasicInfoObj::visit(STRUCT_TAXFORM_ENTRY *entry, void *context)
{
    ++m_count;
    auto *t2 = static_cast<TaxData_T2New *>(context);
    auto *form = entry ? dynamic_cast<CTaxDataBase01 *>(entry->data) : nullptr;
    // Entries whose object does not derive from CTaxDataBase01 have no such fields and are passed
    // over.
    if (!t2 || !form)
        return true;
    copyNameNumberAndYearEnd(*t2, *form);
    form->fld_TaxYearStart = t2->fld_StartDate;
    form->m_fExchangeRate = float(t2->fld_ExchgRate.m_value);
    return true;
}

// Unlike the form visitor, this sets neither the year start nor the exchange rate on the
// statement.
bool CT2GIFISetBasicInfoObj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    auto *t2 = static_cast<TaxData_T2New *>(context);
    auto *form = entry ? dynamic_cast<CTaxDataBase01 *>(entry->data) : nullptr;
    if (t2 && form)
        copyNameNumberAndYearEnd(*t2, *form);
    return true;
}

bool CNetfileGenForFormObj::visit(STRUCT_TAXFORM_ENTRY *entry, void *context)
{
    ++m_count;
    NetfileGenObjParamStruct *state = filingPass(entry, context);
    if (!state)
        return true;
    const ENUMTYPE_FORM type = entry->formType;
    // Three kinds never reach the file in this pass: forms without a filing code, type 167 (the
    // project information form in CreateFormData) and Alberta forms. Only after that is the form
    // itself asked whether it wants to be skipped.
    if (!hasFilingCode(type) || type == ENUMTYPE_FORM(167) || getFormProv(type) == PROVINCE_AB)
        return true;
    if (!entry->data->shouldSkipWriteNetfile())
        writeFormRecord(*entry->data, *state, false);
    return true;
}

bool CNetfileForFormTypeObj::visit(STRUCT_TAXFORM_ENTRY *entry, void *context)
{
    ++m_count;
    NetfileGenObjParamStruct *state = filingPass(entry, context);
    // Matches the type stored in the object, not the one in the entry. None of the exclusions of
    // the general pass apply, so a form left out there can still be written by asking for its
    // type; only its own skip answer holds it back.
    if (!state || entry->data->m_type != m_formType)
        return true;
    if (!entry->data->shouldSkipWriteNetfile())
        writeFormRecord(*entry->data, *state, false);
    return true;
}

bool CNetfileGenForGIFIObj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    NetfileGenObjParamStruct *state = filingPass(entry, context);
    if (!state)
        return true;
    // Prior-year statements are held back; every other type is written, including one added later.
    // Statements are not asked whether to skip themselves, as forms are.
    switch (entry->gifiType) {
    case GIFI_BALANCE_PRIORYEAR:
    case GIFI_NONFARM_INCOME_PRIORYEAR:
    case GIFI_FARM_INCOME_PRIORYEAR:
        return true;
    default:
        writeFormRecord(*entry->data, *state, true);
        return true;
    }
}

bool CNetfileGenForGIFIWithoutS125S140Obj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    NetfileGenObjParamStruct *state = filingPass(entry, context);
    if (!state)
        return true;
    // Held as an int for the numeric test below: types above 9 pass by value alone, so renumbering
    // the enumeration or adding to its end changes what this pass writes.
    const int type = entry->gifiType;
    if (type == GIFI_BALANCE || type == GIFI_NOTES_CHECKLIST || type == GIFI_BALANCE101 || type > 9)
        writeFormRecord(*entry->data, *state, true);
    return true;
}

bool CCountIncomeGIFIObj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    // Prior-year statements do not count. The object is not looked at, so an entry without data
    // still does.
    if (entry && (entry->gifiType == GIFI_NONFARM_INCOME || entry->gifiType == GIFI_FARM_INCOME))
        addTo(context);
    return true;
}

bool CCountBalanceGIFI101Obj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    if (entry && entry->gifiType == GIFI_BALANCE101)
        addTo(context);
    return true;
}

bool CCountBalanceGIFI100Obj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    if (!entry || entry->gifiType != GIFI_BALANCE)
        return true;
    // The sheet is counted before the cast, so one without usable data raises the count but adds
    // nothing to the assets.
    addTo(context);
    if (auto *sheet = dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(entry->data))
        m_totalAssets += sheet->fld_2599.m_value;
    return true;
}

bool CGIFIAggInvIncomeSumObj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    if (!entry || entry->gifiType != GIFI_NONFARM_INCOME)
        return true;
    ++m_statements;
    // Overwrites the caller's int with this visitor's own tally instead of adding to it: a caller
    // that passes 5 reads 1 after the first statement.
    if (context)
        *static_cast<int *>(context) = m_statements;
    if (auto *s = dynamic_cast<TaxData_GIFI_Income_NonFarm *>(entry->data))
        m_sum += s->fld_8095.m_value + s->fld_8096.m_value + s->fld_8100.m_value + s->fld_8101.m_value
            + s->fld_8102.m_value + s->fld_8103.m_value + s->fld_8140.m_value + s->fld_8141.m_value
            + s->fld_8142.m_value;
    return true;
}

namespace {

// Serves both statement classes, which only need to share the eight print field names. Without a
// summary the lines are set to zero, so figures from an earlier sync do not linger.
template <typename Statement>
void setPrintLines(Statement &s, const CGIFIData_SummaryIncome *summary)
{
    CFloatField *lines[] = {&s.fld_9975_print, &s.fld_9976_print, &s.fld_9980_print, &s.fld_9985_print,
                            &s.fld_9990_print, &s.fld_9995_print, &s.fld_9998_print, &s.fld_9999_print};
    if (!summary) {
        for (CFloatField *f : lines)
            *f = 0.0;
        return;
    }
    const CFloatField *values[] = {&summary->fld_9975, &summary->fld_9976, &summary->fld_9980,
                                   &summary->fld_9985, &summary->fld_9990, &summary->fld_9995,
                                   &summary->fld_9998, &summary->fld_9999};
    // The two arrays are matched by position, so a new line must go into both at the same place
    // and the bound of 8 must grow with them.
    for (int i = 0; i < 8; ++i)
        *lines[i] = *values[i];
}

} // namespace

bool CSyncSummaryWithIncome::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    if (!entry)
        return true;
    // May be null, which clears the print lines. Otherwise every current-year income statement,
    // farm or not, receives the same summary figures.
    const auto *summary = static_cast<const CGIFIData_SummaryIncome *>(context);
    if (entry->gifiType == GIFI_NONFARM_INCOME) {
        if (auto *s = dynamic_cast<TaxData_GIFI_Income_NonFarm *>(entry->data))
            setPrintLines(*s, summary);
    } else if (entry->gifiType == GIFI_FARM_INCOME) {
        if (auto *s = dynamic_cast<CGIFIData_Farm_Income *>(entry->data))
            setPrintLines(*s, summary);
    }
    return true;
}

bool CGIFIIncomeSumObj::visit(STRUCT_GIFI_ENTRY *entry, void *context)
{
    ++m_count;
    if (!entry)
        return true;
    // Used only when the caller passes no counter. It is new for each visit, so each statement is
    // then numbered 01; a caller wanting a running sequence must pass an int.
    int fallback = 0;
    if (entry->gifiType == GIFI_NONFARM_INCOME) {
        auto *s = dynamic_cast<TaxData_GIFI_Income_NonFarm *>(entry->data);
        if (!s)
            return true;
        // Numbering comes after the cast check, so a skipped entry leaves no gap. Farm and
        // non-farm statements draw on the same counter: a non-farm, a farm and a non-farm
        // statement become 01, 02 and 03.
        setStatementNumber(s->fld_seqno, s->seqNo, nextStatement(context, fallback));
        // Must run before the sums below, which read the fields as they stand afterwards.
        s->Calculate();
        s->fld_9970_print = s->fld_9369;
        m_sum8299 += s->fld_8299.m_value;
        m_sumNetIncome += s->fld_9369.m_value;
        m_sumComprehensiveInc += s->fld_total_comprehensiveinc.m_value;
        m_sum8459_8670 += s->fld_8459.m_value + s->fld_8670.m_value;
        m_sum8460_8650 += s->fld_8460.m_value + s->fld_8650.m_value;
        m_sum8570 += s->fld_8570.m_value;
        m_sum9282 += s->fld_9282.m_value;
        m_sum8523 += s->fld_8523.m_value;
        m_sum8691 += s->fld_8691.m_value;
        m_sum8210_8212 += s->fld_8210.m_value + s->fld_8211.m_value + s->fld_8212.m_value;
    } else if (entry->gifiType == GIFI_FARM_INCOME) {
        auto *s = dynamic_cast<CGIFIData_Farm_Income *>(entry->data);
        if (!s)
            return true;
        setStatementNumber(s->fld_seqno, s->seqNo, nextStatement(context, fallback));
        s->Calculate();
        s->fld_9970_print = s->fld_9899;
        // Farm statements carry net income on 9899 instead of 9369, and both feed one total: 100
        // from a non-farm statement and -30 from a farm one leave 70.
        m_sumNetIncome += s->fld_9899.m_value;
        m_sumComprehensiveInc += s->fld_total_comprehensiveinc.m_value;
        m_sum8299 += s->fld_9659.m_value;
        m_sum8459_8670 += s->fld_9791.m_value;
        m_sum8570 += s->fld_9832.m_value;
    }
    return true;
}
