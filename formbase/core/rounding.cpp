#include "core/rounding.h"

#include <cmath>

namespace {

struct Precision
{
    int code;
    double scale;        // 1 / unit
    double upTolerance;  // added to a positive remainder
    double downTolerance; // subtracted from a remainder of 0 or less
};

// The positive tolerances sit one millionth of a unit above the half, so a
// remainder just under the half already rounds up.
constexpr Precision kPrecisions[] = {
    {2, 100.0, 0.005001, 0.005},
    {5, 100000.0, 5.001e-6, 5e-6},
    {6, 1000000.0, 5.001e-7, 5e-7},
};
constexpr Precision kDefaultPrecision = {4, 10000.0, 0.00005001, 0.00005};

const Precision &precisionFor(int code)
{
    for (const Precision &p : kPrecisions)
        if (p.code == code)
            return p;
    return kDefaultPrecision;
}

} // namespace

double div(double a, double b, double fallback)
{
    return std::fabs(b) < 0.009 ? fallback : a / b;
}

int truncateToNearest(double &value, int step)
{
    const long long whole = static_cast<long long>(std::trunc(value));
    const long long result = step ? (whole / step) * step : whole;
    value = static_cast<double>(result);
    return static_cast<int>(result);
}

double RoundFloatAtDecision(double x, int precisionCode)
{
    if (!std::isfinite(x))
        return 0.0;
    if (precisionCode == 0)
        return std::trunc(x > 0 ? x + 0.5 : x - 0.5);

    const Precision &p = precisionFor(precisionCode);
    const double millions = std::trunc(x / 1000000.0) * 1000000.0;
    const double r = x - millions;
    const double q = r > 0 ? std::trunc((r + p.upTolerance) * p.scale)
                           : std::trunc((r - p.downTolerance) * p.scale);
    return millions + q / p.scale;
}
