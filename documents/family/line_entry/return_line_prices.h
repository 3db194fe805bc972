#pragma once

#include "value/value.h"

namespace documents {

// The price rules of a return line, the sales and the purchase return alike. zkdj is the
// price returned at, zk a rate in percent (1, or none, meaning that no rate applies), dj the
// price with the rate taken off. Every rounding is to 2 places, halves away from zero; a null
// price gives null.

// dj of a line filled from a serial: price / (1 + zk/100), or the price itself without a
// rate. A rate of -100 leaves nothing to divide by and keeps the price.
rt::Value priceFromSerial(const rt::Value& price, const rt::Value& zk);

// dj of a line whose product or price was entered: (1 - zk/100) * price, or the price itself
// without a rate.
rt::Value reducedPrice(const rt::Value& price, const rt::Value& zk);

// dj after the rate itself was edited: zkdj * (1 - zk/100), the rate 1 included.
rt::Value priceForRate(const rt::Value& zkdj, const rt::Value& zk);

} // namespace documents
