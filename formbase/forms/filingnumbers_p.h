#ifndef FILINGNUMBERS_P_H
#define FILINGNUMBERS_P_H

#include <QtGlobal>

#include <cmath>

namespace quorvin_internal {

// An amount cut toward zero to whole units for a filing value, clamped to
// what a 64-bit number holds; 0 for a value that is not finite.
inline qint64 truncatedWholeUnits(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double t = std::trunc(x);
    if (t >= 9.2e18)
        return Q_INT64_C(9200000000000000000);
    if (t <= -9.2e18)
        return -Q_INT64_C(9200000000000000000);
    return qint64(t);
}

} // namespace quorvin_internal

#endif
