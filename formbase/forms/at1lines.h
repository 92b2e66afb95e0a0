#ifndef AT1LINES_H
#define AT1LINES_H

#include "formbase_global.h"
#include "core/cstring.h"

// Value types of the AT1 line writers (CTaxData_Form::WriteAT1NetfileLine).
// An amount is truncated toward zero to whole dollars unless its type says
// otherwise, and left out below 0.009 in magnitude except with type 1.
enum {
    AT1_VALUE_WHOLE_ALWAYS = 1,   // whole dollars, 0 written too
    AT1_VALUE_PHONE = 11,         // text: the ten digits of a telephone number
    AT1_VALUE_TEN_THOUSANDTHS = 14, // amount times 10000, at least five digits
    AT1_VALUE_FRACTION_6 = 16,    // a fraction, as a share of one with six digits
    AT1_VALUE_PERCENT_6 = 17,     // a percentage, as a share of one with six digits
    AT1_VALUE_PERCENT_4 = 18,     // a percentage, four digits
    AT1_VALUE_FRACTION_4 = 19,    // a fraction, four digits
    AT1_VALUE_WHOLE = 20          // whole dollars
};

// A percentage as a share of one without its leading zero, rounded to
// digits places (at least 2) with trailing zeros dropped: 12.5 gives ".125",
// 100 or more "1", 0 or less (or what rounds to nothing) "0".
FORMBASE_EXPORT void GetPercentStringForAT1(double x, int digits, CString &out);

#endif
