#ifndef CORIMPORT_H
#define CORIMPORT_H

#include <QString>

class IndividualTaxData;

// The file held no record of a form or GIFI schedule this program keeps.
// The other failures are ReadCorFile's (COR_READ_CANNOT_OPEN, COR_READ_FAILED).
enum { COR_IMPORT_NOTHING_KNOWN = -3 };

// Reads an internet-filing file (path in UTF-8 as the platform names it) and
// builds a new, calculated return from it; asPriorYear files the balance sheet
// and non-farm statement as last year's copies. Null with *result set when the
// file cannot be read or holds nothing of a return; never an empty return.
IndividualTaxData *NewReturnFromCorFile(const QString &path, bool asPriorYear, int *result);

#endif
