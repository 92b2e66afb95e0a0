#ifndef TEXTHELPERS_H
#define TEXTHELPERS_H

#include "formbase_global.h"
#include "core/cstring.h"

// One left-to-right pass that makes each pair of spaces one space.
FORMBASE_EXPORT void removeContinuousSpace(CString &text);

#endif
