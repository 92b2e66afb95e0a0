#ifndef TAXDATA_GIFI_NOTESCHECKLIST_H
#define TAXDATA_GIFI_NOTESCHECKLIST_H

#include "natpack_global.h"

#include "forms/formheaders.h"

// The GIFI Schedule 141 financial statement notes checklist (GIFI type 3).
class NATPACK_EXPORT TaxData_GIFI_NotesCheckList : public CTaxDataBase01
{
public:
    TaxData_GIFI_NotesCheckList();
    ~TaxData_GIFI_NotesCheckList() override;

    int Calculate();
};

#endif
