#ifndef VALIDATIONGROUPS_H
#define VALIDATIONGROUPS_H

#include "core/cstring.h"

#include <QtGlobal>

#include <list>
#include <vector>

// The messages of one form, GIFI schedule (key: its type) or, under key 0,
// of the rules that look at several forms. A message is finished text or a
// message identifier, optionally followed by "|" and one argument.
struct ValidationGroup {
    qint32 key = 0;
    std::list<CString> messages;
};

// Owned by the caller of a validation run; read by the messages dialog.
typedef std::vector<ValidationGroup> ValidationGroups;

// Key of the cross-form group.
const qint32 CROSS_FORM_GROUP = 0;

#endif
