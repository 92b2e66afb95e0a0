#ifndef NAICSCHECK_H
#define NAICSCHECK_H

#include "natpack_global.h"

#include "core/cstring.h"

#include <QString>

// True when the text is a known six-digit NAICS industry code: one of the
// built-in codes, or one of the code list ":/misc/res/NAICS-latest.txt",
// which is read on the first call that needs it. The text is taken as it
// stands: nothing is trimmed. GUI thread only.
NATPACK_EXPORT bool CheckNAICS(const CString &code);

// The address the industry-code link opens: the setting when it is an http
// or https address with a host, else the statistics agency's NAICS page.
NATPACK_EXPORT QString NAICSHelpAddress(const QString &setting);

#endif
