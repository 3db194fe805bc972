#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A number as it is written in a typed field or a script's text: surrounding blanks,
// an optional sign, digits with at most one point (".5" and "5." are numbers), and an
// optional exponent ("1e3", "2.5E-2"). No group separators, no currency signs.
// The value is digits × 10^(−scale).
struct NumberText {
    bool negative = false;
    std::string digits;     // ASCII digits without leading zeros; empty for zero
    long long scale = 0;    // places after the point; negative when the exponent shifts left

    // Reads `text`; anything outside the form above gives no value.
    static std::optional<NumberText> scan(std::string_view text);
};

} // namespace rt
