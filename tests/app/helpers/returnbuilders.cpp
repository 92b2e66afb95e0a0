/*
 * Builds a small T2 return in memory and lets tests add forms or GIFI schedules straight to the
 * document's lists, past AddForm. countOf and texts turn document state and message lists into
 * values that are easy to compare.
 */
#include "returnbuilders.h"

std::unique_ptr<IndividualTaxData> newT2Return()
{
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    doc->createProvincialManagers();
    // The T2 must be in the document before t2Of is called on the next line.
    doc->AddForm(FORM_T2, false, 0);
    TaxData_T2New &t2 = t2Of(*doc);
    t2.fld_CorpName2.m_value = "Maple Leaf Ltd";
    t2.fld_BN1.m_value = "123456789";
    t2.fld_BN2.m_value = "0001";
    t2.fld_StartDate.m_date = QDate(2026, 1, 1);
    t2.fld_EndDate.m_date = QDate(2026, 12, 31);
    t2.fld_CorpType.m_value = 0;
    return doc;
}

TaxData_T2New &t2Of(IndividualTaxData &doc)
{
    // Dereferenced without a check, so the document must already hold a T2.
    return *doc.form<TaxData_T2New>(FORM_T2);
}

void appendForm(IndividualTaxData &doc, ENUMTYPE_FORM type, CTaxData_Form *form)
{
    auto *entry = new STRUCT_TAXFORM_ENTRY;
    // The id follows the list's length: with 12 forms present the new one gets 9012.
    entry->id = 9000 + doc.m_formList.size();
    entry->formType = type;
    entry->data = form;
    doc.m_formList.append(entry);
}

void appendGIFI(IndividualTaxData &doc, ENUMTYPE_GIFI type, CTaxData_Form *schedule)
{
    auto *entry = new STRUCT_GIFI_ENTRY;
    // Starts at 9500, so these ids stay apart from appendForm's while the form list has fewer than
    // 500 entries.
    entry->id = 9500 + doc.m_gifiList.size();
    entry->gifiType = type;
    entry->data = schedule;
    doc.m_gifiList.append(entry);
}

int countOf(IndividualTaxData &doc, ENUMTYPE_FORM type)
{
    int n = 0;
    for (const STRUCT_TAXFORM_ENTRY *e : qAsConst(doc.m_formList))
        n += e->formType == type;
    return n;
}

QStringList texts(const std::list<CString> &messages)
{
    QStringList list;
    for (const CString &m : messages)
        list << m.m_str;
    return list;
}
