#include "scaled_double.h"

#include <cmath>

namespace rt {
namespace {

// Every power up to 10^22 is exact in a double.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

} // namespace

std::optional<long long> roundedScaledMagnitude(double value, int scale)
{
    if (scale < 0 || scale > 18)
        return std::nullopt;
    const double scaled = std::fabs(value) * kPowersOfTen[scale];
    if (!(scaled < 0x1p48))     // also NaN
        return std::nullopt;
    // Below 2^48 the whole part fits, and truncating a positive number is its floor.
    const long long whole = (long long)scaled;
    const double fraction = scaled - double(whole);     // exact
    // The shortest text lies within half an ulp of the value, and the product was
    // rounded once: scaled by 10^scale the text is within scaled·2^-52 of `scaled`.
    // A margin four times that keeps every product whose text could round the
    // other way (2.675 is 2.67499999… as a double, yet its text rounds up).
    const double margin = scaled * 0x1p-50;
    if (fraction < 0.5 - margin)
        return whole;
    if (fraction > 0.5 + margin)
        return whole + 1;
    return std::nullopt;
}

} // namespace rt
