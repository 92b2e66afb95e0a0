#ifndef PRINTRESULTBATCH_H
#define PRINTRESULTBATCH_H

#include <QString>

// The print-result batch mode: writes "./taxresult.txt" with each listed
// return's refund or balance text. listFile may be empty.
void RunPrintResultBatch(const QString &folder, const QString &listFile);

#endif
