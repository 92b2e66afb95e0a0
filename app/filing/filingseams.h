#ifndef FILINGSEAMS_H
#define FILINGSEAMS_H

#include "core/cstring.h"

#include <QString>

#include <functional>
#include <map>
#include <string>

// What the filing dialogs need of the return and its window, handed in by
// the window that opens them.

// Posts the filing report of the return being filed (the window reads the
// taxpayer from its T2). An empty poster posts nothing.
using FilingReportPoster =
    std::function<void(int formType, bool success, const QString &confirmation, const QString &message)>;

// Adds the return's T2 values (BN, BName, BType, TYSDate, TYEDate and, when
// the return needs them, TYSTime and TYETime) to a pre-validation's
// variables, replacing those of the same name. 0, or nonzero when the return
// has no T2 form.
using PreValidateValues = std::function<int(std::map<std::string, CString> &vars)>;

#endif
