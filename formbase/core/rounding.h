#ifndef ROUNDING_H
#define ROUNDING_H

#include "formbase_global.h"

// a / b, or the fallback when |b| is below 0.009.
FORMBASE_EXPORT double div(double a, double b, double fallback);

// value becomes its whole part cut to a multiple of step, toward zero.
FORMBASE_EXPORT int truncateToNearest(double &value, int step);

// Precision codes: 0 whole units, 2 cents, 5 and 6 decimals, any other 4.
FORMBASE_EXPORT double RoundFloatAtDecision(double x, int precisionCode);

#endif
