#include "stored_real.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace rt {

Decimal decimalOfStoredReal(double value)
{
    if (!std::isfinite(value))
        return Decimal();
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (error != std::errc())
        return Decimal::fromShortestDouble(value);
    const std::optional<Decimal> parsed = Decimal::parse(std::string_view(buffer, size_t(end - buffer)));
    return parsed ? parsed->trimmed() : Decimal::fromShortestDouble(value);
}

} // namespace rt
