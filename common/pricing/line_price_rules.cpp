/*
 * Computes net prices, discounted prices and line amounts in decimals, without touching any line
 * itself.
 */
#include "line_price_rules.h"

namespace common {

std::optional<rt::Decimal> priceWithoutRate(const rt::Decimal& price, const rt::Decimal& rate)
{
    const rt::Decimal hundred(100);
    // Multiplying first leaves one division and one rounding: 100 at rate 13 is 10000 / 113, so
    // 88.50.
    return (price * hundred).divided(hundred + rate, 2);
}

rt::Value priceTimesFactor(const rt::Value& factor, const rt::Value& price)
{
    if (factor.isNull() || price.isNull())
        return {};
    return (factor.toDecimal() * price.toDecimal()).rounded(2);
}

rt::Value lineAmount(const rt::Value& zkdj, const rt::Value& sl, const rt::Value& qtje)
{
    if (zkdj.isNull() || sl.isNull() || qtje.isNull())
        return {};
    return (zkdj.toDecimal() * sl.toDecimal()).rounded(2) + qtje.toDecimal();
}

} // namespace common
