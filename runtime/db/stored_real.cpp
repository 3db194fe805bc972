#include "stored_real.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace rt {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr double kFifteenDigits = 1e15;

// Most stored reals are amounts and quantities of a few places. When k/10^s, with k of at
// most 15 digits and s the fewest places that serve, rounds back to the very double, it is
// the one decimal of 15 significant digits that does (two such decimals lie further apart
// than a double's spacing), so the text route below would give it too.
std::optional<Decimal> fewPlacesOf(double value)
{
    for (int scale = 0; scale < int(std::size(kPowersOfTen)); ++scale) {
        const double scaled = std::round(value * kPowersOfTen[scale]);
        if (!(std::fabs(scaled) < kFifteenDigits))
            return std::nullopt;
        if (scaled / kPowersOfTen[scale] == value)
            return Decimal::fromUnscaled(static_cast<long long>(scaled), scale);
    }
    return std::nullopt;
}

} // namespace

Decimal decimalOfStoredReal(double value)
{
    if (!std::isfinite(value))
        return Decimal();
    if (const std::optional<Decimal> plain = fewPlacesOf(value))
        return *plain;
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (error != std::errc())
        return Decimal::fromShortestDouble(value);
    const std::optional<Decimal> parsed = Decimal::parse(std::string_view(buffer, size_t(end - buffer)));
    return parsed ? parsed->trimmed() : Decimal::fromShortestDouble(value);
}

} // namespace rt
