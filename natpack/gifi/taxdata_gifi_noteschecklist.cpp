/*
 * Sets up the notes checklist under its fixed form id and registers no fields.
 */
#include "gifi/taxdata_gifi_noteschecklist.h"

TaxData_GIFI_NotesCheckList::TaxData_GIFI_NotesCheckList()
    : CTaxDataBase01(GIFI_NOTES_CHECKLIST)
{
}

TaxData_GIFI_NotesCheckList::~TaxData_GIFI_NotesCheckList() = default;

int TaxData_GIFI_NotesCheckList::Calculate()
{
    return 0;
}
