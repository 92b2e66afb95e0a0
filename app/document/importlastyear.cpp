// Turning last year's return into this year's starting point.
#include "document/individualtaxdata.h"

#include "forms/formheaders.h"
#include "forms/formids.h"
#include "forms/taxdataform.h"
#include "sch7/taxdata_sch7.h"
#include "t2/taxdata_t2new.h"
#include "taxnote/taxdata_taxnote.h"

namespace {

const ENUMTYPE_FORM FORM_SUMMARY_PRIORYEAR = ENUMTYPE_FORM(214);

// The largest answer of the section 149 question the new year accepts.
const int kLastTaxExemptAnswer = 3;

// The form base's assignment takes the type id along; a prior-year copy must
// stay what it is, or it would pass for the current-year schedule.
void copyIntoPriorYear(CTaxData_Form &priorYear, const CTaxData_Form &current)
{
    const qint16 ownType = priorYear.m_type;
    priorYear = current;
    priorYear.m_type = ownType;
    auto *priorHeader = dynamic_cast<CTaxDataBase01 *>(&priorYear);
    const auto *currentHeader = dynamic_cast<const CTaxDataBase01 *>(&current);
    if (priorHeader && currentHeader)
        priorHeader->m_fExchangeRate = currentHeader->m_fExchangeRate;
}

void copyIntoPriorYear(CTaxData_Form *priorYear, const CTaxData_Form *current)
{
    if (priorYear && current)
        copyIntoPriorYear(*priorYear, *current);
}

void rollOverGIFISchedules(IndividualTaxData &doc, const STRUCT_IMPORT_LASTYEAR_PARAM &param)
{
    if (!param.keepCurrentValues) {
        QList<CTaxData_Form *> openings;
        for (const STRUCT_GIFI_ENTRY *entry : qAsConst(doc.m_gifiList))
            if (entry->gifiType == GIFI_BALANCE101)
                openings << entry->data;
        for (CTaxData_Form *opening : qAsConst(openings))
            doc.RemoveGIFISchedule(opening);
    }

    if (CTaxData_Form *sheet = doc.FindGIFISchedule(GIFI_BALANCE, 0, false)) {
        if (!param.keepCurrentValues)
            copyIntoPriorYear(doc.FindGIFISchedule(GIFI_BALANCE_PRIORYEAR, 0, true), sheet);
    } else {
        doc.AddGIFISchedule(GIFI_BALANCE, 0);
    }
    if (CTaxData_Form *statement = doc.FindGIFISchedule(GIFI_NONFARM_INCOME, 0, false))
        if (!param.keepCurrentValues)
            copyIntoPriorYear(doc.FindGIFISchedule(GIFI_NONFARM_INCOME_PRIORYEAR, 0, true), statement);
    // The farm statement's comparison is always refreshed.
    if (CTaxData_Form *farm = doc.FindGIFISchedule(GIFI_FARM_INCOME, 0, false))
        copyIntoPriorYear(doc.FindGIFISchedule(GIFI_FARM_INCOME_PRIORYEAR, 0, true), farm);

    for (STRUCT_GIFI_ENTRY *entry : qAsConst(doc.m_gifiList)) {
        const ENUMTYPE_GIFI type = entry->gifiType;
        if (type != GIFI_BALANCE_PRIORYEAR && type != GIFI_NONFARM_INCOME_PRIORYEAR
            && type != GIFI_FARM_INCOME_PRIORYEAR && entry->data)
            entry->data->ChangeToNewYearData(param);
    }
}

void rollOverForms(IndividualTaxData &doc, const STRUCT_IMPORT_LASTYEAR_PARAM &param)
{
    QList<CTaxData_Form *> removals;
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(doc.m_formList)) {
        CTaxData_Form *form = entry->data;
        const ENUMTYPE_FORM type = entry->formType;
        const bool summary = type == FORM_SUMMARY || type == FORM_SUMMARY_PRIORYEAR;
        // The prior-year summary was just filled for the comparison; the
        // filter is for the user's forms.
        const bool filtered = !param.bKeepForms && type != FORM_SUMMARY_PRIORYEAR
                              && !(form && form->ShouldBeImported(3, PROVINCE_NONE));
        if (IsFormExpired(type) || filtered)
            removals << form;
        else if (!summary && form)
            form->ChangeToNewYearData(param);
    }
    for (CTaxData_Form *form : qAsConst(removals))
        doc.RemoveForm(form, true);
}

} // namespace

void IndividualTaxData::ImportLastYear(const STRUCT_IMPORT_LASTYEAR_PARAM &param)
{
    auto *t2 = form<TaxData_T2New>(FORM_T2);
    if (!t2)
        return;
    if (t2->fld_TaxExemptSection149.m_value > kLastTaxExemptAnswer)
        t2->fld_TaxExemptSection149.m_value = kLastTaxExemptAnswer;

    rollOverGIFISchedules(*this, param);

    STRUCT_TAXFORM_ENTRY *summary = FindForm(FORM_SUMMARY, 0, true);
    STRUCT_TAXFORM_ENTRY *priorSummary = FindForm(FORM_SUMMARY_PRIORYEAR, 0, true);
    if (summary && priorSummary && !param.keepCurrentValues)
        copyIntoPriorYear(priorSummary->data, summary->data);

    const auto *sch7 = form<TaxData_Sch7>(FORM_SCH7);
    const double investmentIncome = sch7 ? sch7->fld_745.m_value : 0.0;

    rollOverForms(*this, param);

    t2 = form<TaxData_T2New>(FORM_T2);
    if (t2 && !param.keepCurrentValues)
        t2->fld_417.m_value = investmentIncome;
    FindForm(FORM_SUMMARY, 0, true);

    // Attached documents are never dropped: they stay and lose last year's
    // filing result, whichever way the forms are taken.
    for (STRUCT_SLIP_ENTRY *entry : qAsConst(m_slipList))
        if (entry->data)
            entry->data->ChangeToNewYearData(param);

    // Notes stay only when the user asks to keep them.
    if (!param.bKeepNotes) {
        for (const STRUCT_TAXNOTE_ENTRY &entry : qAsConst(m_noteList))
            delete entry.data;
        m_noteList.clear();
    }
}
