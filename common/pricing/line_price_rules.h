#pragma once

#include "value/decimal.h"
#include "value/value.h"

#include <optional>

namespace common {

// The price rules the document lines share, whether a picker or the document's own line
// entry fills the line. Every rounding is to 2 places, halves away from zero.

// price / (1 + rate/100): the price without a tax rate in percent. None for the rate -100,
// which leaves nothing to divide by.
std::optional<rt::Decimal> priceWithoutRate(const rt::Decimal& price, const rt::Decimal& rate);

// round(factor * price, 2), a price through a discount factor; null when either is null.
rt::Value priceTimesFactor(const rt::Value& factor, const rt::Value& price);

// round(zkdj * sl, 2) + qtje, a line's amount; null when any of them is null.
rt::Value lineAmount(const rt::Value& zkdj, const rt::Value& sl, const rt::Value& qtje);

} // namespace common
