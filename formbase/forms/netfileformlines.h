#ifndef NETFILEFORMLINES_H
#define NETFILEFORMLINES_H

#include "formbase_global.h"
#include "core/cstring.h"
#include "forms/netfilelines.h"

#include <QDate>

#include <climits>
#include <cstdio>

// The value lines a form writes into its own record of the filing file, one
// value a line ("%03d<value>\n"). Each writes only when the file is not null
// and records the value in the map either way, so a dry run fills the map
// exactly as the real run does. Texts go through FilingText.

// An amount in whole dollars, halves away from zero; nothing at all when its
// magnitude is below 0.009. The map gets the unrounded amount. 1 when written.
FORMBASE_EXPORT int writeNetfileAmountLine(FILE *file, NetfileFieldMap &map, int line, double value);
// The same, but an amount below 0.009 is still written, as "0", and recorded
// as 0.
FORMBASE_EXPORT void writeNetfileAmountOrZeroLine(FILE *file, NetfileFieldMap &map, int line, double value);
// The amount the two writers above put in the file.
FORMBASE_EXPORT qint64 netfileWholeDollars(double value);

// A number as it stands in the file, with the value the map records.
FORMBASE_EXPORT void writeNetfileIntLine(FILE *file, NetfileFieldMap &map, int line, int fileValue, int mapValue);
// A radio answer (0-based index) written one higher, only while it lies in
// first..last; the map keeps the index. 1 when written.
FORMBASE_EXPORT int writeNetfileChoiceLine(FILE *file, NetfileFieldMap &map, int line, int value, int first = 0,
                                           int last = INT_MAX);
// A yes/no answer: 1 for Yes (index 0), 2 for anything else; the map a bool.
FORMBASE_EXPORT void writeNetfileYesNoLine(FILE *file, NetfileFieldMap &map, int line, int answer);
// "1" for a set flag, nothing for a clear one. 1 when written.
FORMBASE_EXPORT int writeNetfileFlagLine(FILE *file, NetfileFieldMap &map, int line, bool set);
// "yyyyMMdd" ("00000000" without a valid date) and the suffix; recorded as text.
FORMBASE_EXPORT void writeNetfileDateLine(FILE *file, NetfileFieldMap &map, int line, const QDate &date,
                                          const CString &suffix = CString());
// A percentage: "100" from 100 up, three decimals above 0.0009, nothing
// otherwise; the map gets 100 or the unrounded value. 1 when written.
FORMBASE_EXPORT int writeNetfilePercentLine(FILE *file, NetfileFieldMap &map, int line, double percent);
// A telephone number as its digits padded to ten with zeros and cut to
// fifteen; nothing for no number ("0000000000"). 1 when written.
FORMBASE_EXPORT int writeNetfilePhoneLine(FILE *file, NetfileFieldMap &map, int line, const CString &phone);
// "%03d<text>\x1D<row>\n" with the text cut to maxChars characters (all when
// negative); the map gets the whole text under the row.
FORMBASE_EXPORT void writeNetfileRowTextLine(FILE *file, NetfileFieldMap &map, int line, int row,
                                             const CString &text, int maxChars = -1);

// True when the text holds a control character that FilingText blanks (C0,
// DEL, C1 but the two quotes of the filing set, the Unicode line and
// paragraph separators): it would end or split a line. With allowLineBreaks,
// carriage returns and line feeds do not count.
FORMBASE_EXPORT bool hasFilingControlChar(const CString &text, bool allowLineBreaks = false);

#endif
