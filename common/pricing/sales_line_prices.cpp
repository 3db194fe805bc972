/*
 * Derives a sales line's net price and amount, leaving the division to priceWithoutRate.
 */
#include "sales_line_prices.h"

#include "line_price_rules.h"

namespace common {

namespace {

rt::Value divided(const rt::Decimal& price, const rt::Decimal& zk)
{
    const std::optional<rt::Decimal> net = priceWithoutRate(price, zk);
    return net ? *net : price.rounded(2);
}

} // namespace

rt::Value netPrice(const rt::Value& price, const rt::Value& zk, PriceSource source, NullRate nullRate)
{
    if (price.isNull() || (zk.isNull() && nullRate == NullRate::GivesNull))
        return {};
    // A null rate gets here only under CountsAsOne. A price of 12.345 stays as it is when looked
    // up and becomes 12.35 when typed.
    if (zk.isNull() || zk.toDecimal() == rt::Decimal(1))
        return source == PriceSource::Typed ? rt::Value(price.toDecimal().rounded(2)) : price;
    return divided(price.toDecimal(), zk.toDecimal());
}

// At rate 1 a price of 101 gives 100.00 here, where netPrice keeps 101.
rt::Value netPriceForRate(const rt::Value& price, const rt::Value& zk)
{
    if (price.isNull() || zk.isNull())
        return {};
    return divided(price.toDecimal(), zk.toDecimal());
}

// Differs from lineAmount in rounding last: 1.11 * 1.5 + 0.004 gives 1.67 here, 1.674 there.
rt::Value amountWithOther(const rt::Value& zkdj, const rt::Value& sl, const rt::Value& qtje)
{
    if (zkdj.isNull() || sl.isNull() || qtje.isNull())
        return {};
    return (zkdj.toDecimal() * sl.toDecimal() + qtje.toDecimal()).rounded(2);
}

} // namespace common
