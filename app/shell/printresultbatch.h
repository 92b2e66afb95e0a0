#ifndef PRINTRESULTBATCH_H
#define PRINTRESULTBATCH_H

#include "core/cstring.h"

#include <QString>

// The batch result mode: opens each return file named in the list file,
// calculates it and writes its refund or balance line into
// "./taxresult.txt" in the current folder, without any window. Each name is
// glued to the folder as it stands, so the folder ends in a separator. Names
// and folder are file names of this platform. False, with a line in the
// general log, when the result file cannot be written; every other failure
// is a line of the result file.
bool RunPrintResultBatch(const QString &folder, const QString &listFile);

// The result line of one return file: its refund or balance after the
// calculation, or why there is none.
void ReadReturnResultText(CString &out, const QString &path);

#endif
