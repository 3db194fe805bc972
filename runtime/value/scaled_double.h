#pragma once

#include <optional>

namespace rt {

// |value| × 10^scale rounded half away from zero, taken straight from the double,
// when that gives what rounding the value's shortest decimal text would give: the
// product must be below 2^48 and clearly away from a half. No value otherwise, and
// then the caller rounds the text. `scale` is 0 to 18.
std::optional<long long> roundedScaledMagnitude(double value, int scale);

} // namespace rt
