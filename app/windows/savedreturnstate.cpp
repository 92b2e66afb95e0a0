/*
 * Copies a return and detects changes against that copy, adding the GIFI schedules and form order
 * to what the document class handles itself. Both functions use the same differsFrom() and
 * formOrderDiffers() tests: one to decide whether a quick value copy was enough, the other to
 * report a change.
 */
#include "windows/savedreturnstate.h"

#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"

namespace {

void copyGifiSchedules(IndividualTaxData &copy, const IndividualTaxData &doc)
{
    // Always takes the first entry, since removal shortens the list; an iterator over it would not
    // survive.
    while (!copy.m_gifiList.isEmpty())
        copy.RemoveGIFISchedule(copy.m_gifiList.first()->data);
    for (const STRUCT_GIFI_ENTRY *source : doc.m_gifiList) {
        STRUCT_GIFI_ENTRY *entry = copy.AddGIFISchedule(source->gifiType, source->id);
        // Copies the contents into the copy's own object, so later edits in the document do not
        // reach the copy.
        if (entry && source->data)
            *entry->data = *source->data;
    }
}

bool gifiSchedulesDiffer(const IndividualTaxData &doc, const IndividualTaxData &copy)
{
    // Equal sizes are settled first, which keeps at(i) within range in both lists.
    if (doc.m_gifiList.size() != copy.m_gifiList.size())
        return true;
    for (int i = 0; i < doc.m_gifiList.size(); ++i) {
        const STRUCT_GIFI_ENTRY *mine = doc.m_gifiList.at(i);
        const STRUCT_GIFI_ENTRY *theirs = copy.m_gifiList.at(i);
        if (mine->gifiType != theirs->gifiType || mine->id != theirs->id)
            return true;
        if (!mine->data || !theirs->data)
            return mine->data != theirs->data;
        // Compares the contents, because the two returns hold separate objects.
        if (*mine->data != *theirs->data)
            return true;
    }
    return false;
}

// The document compares forms by type and id, wherever they stand.
bool formOrderDiffers(const IndividualTaxData &doc, const IndividualTaxData &copy)
{
    if (doc.m_formList.size() != copy.m_formList.size())
        return true;
    // Compares position by position: the same two forms in swapped order differ at index 0.
    for (int i = 0; i < doc.m_formList.size(); ++i) {
        const STRUCT_TAXFORM_ENTRY *mine = doc.m_formList.at(i);
        const STRUCT_TAXFORM_ENTRY *theirs = copy.m_formList.at(i);
        if (mine->formType != theirs->formType || mine->id != theirs->id)
            return true;
    }
    return false;
}

} // namespace

void copyReturnState(IndividualTaxData &copy, IndividualTaxData &doc)
{
    // The value copy keeps the copy's entries; when they no longer match the
    // document's (forms added, removed or moved) the copy is made anew.
    if (!copy.copyValuesFrom(doc) || doc.differsFrom(copy) || formOrderDiffers(doc, copy))
        copy.copyFrom(doc);
    // Needed on either path above, as neither document copy brings the GIFI schedules.
    copyGifiSchedules(copy, doc);
}

bool returnStateDiffers(IndividualTaxData &doc, IndividualTaxData &copy)
{
    return doc.differsFrom(copy) || formOrderDiffers(doc, copy) || gifiSchedulesDiffer(doc, copy);
}
