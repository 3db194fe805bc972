#pragma once

#include "value/value.h"

namespace common {

// The price rules of a sales line. zkdj is the price charged (with tax in the tax-inclusive
// layout), zk the tax rate in percent (1 in the plain layout), dj the net price, ysje the
// amount. Every rounding is to 2 places, halves away from zero; a null operand gives null.

enum class PriceSource {
    LookedUp,  // the product's own sale price, after a product or serial look-up
    Typed,     // a price the operator typed
};

// What a line whose rate zk is null gets as its net price: nothing (the sales lines), or the
// price itself, as for the rate 1 (the repair, exchange and price-adjustment lines).
enum class NullRate {
    GivesNull,
    CountsAsOne,
};

// dj for the price `price`: price / (1 + zk/100), or, for the rate 1, the price itself (rounded
// when typed). A rate of -100 leaves nothing to divide by and keeps the price.
rt::Value netPrice(const rt::Value& price, const rt::Value& zk, PriceSource source,
                   NullRate nullRate = NullRate::GivesNull);

// dj after the rate itself was edited: always divided, the rate 1 included.
rt::Value netPriceForRate(const rt::Value& price, const rt::Value& zk);

// ysje after the other amount was edited: the whole sum rounded, round(zkdj * sl + qtje, 2).
rt::Value amountWithOther(const rt::Value& zkdj, const rt::Value& sl, const rt::Value& qtje);

} // namespace common
