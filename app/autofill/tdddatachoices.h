#ifndef TDDDATACHOICES_H
#define TDDDATACHOICES_H

#include "core/cstring.h"

// One return the auto-fill service can deliver as a filing file.
struct TDDAvailableReturn
{
    CString taxYearEnd;
    CString taxYearEndHourMinute;
    CString returnStatusTypeCode;
    CString returnStatusDate;
};

// One notice of assessment the service can deliver.
struct TDDAvailableNOA
{
    CString taxYearEnd;
    CString archiveId;
};

// What the service offers for the signed-in corporation. The program keeps
// one record for the whole run; it is written by the data-choices thread and
// read on the GUI thread, so it is only reached through copies taken under a
// lock (current, store, resetCounts).
struct TDDDataChoices
{
    enum { kCapacity = 10 };

    TDDAvailableReturn availableReturns[kCapacity];
    int returnCount = 0;
    TDDAvailableNOA availableNOAs[kCapacity];
    int noaCount = 0;

    static TDDDataChoices current();
    static void store(const TDDDataChoices &choices);
    static void resetCounts();
};

#endif
