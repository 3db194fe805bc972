/*
 * Computes the net price of a return line from a price and a percent rate. A serial's price is
 * divided by the rate factor while the other two rules multiply, so they differ: 100 at rate 10
 * gives 90.91 from priceFromSerial and 90.00 from reducedPrice.
 */
#include "return_line_prices.h"

#include "common/pricing/line_price_rules.h"

namespace documents {

namespace {

bool withoutRate(const rt::Value& zk)
{
    return zk.isNull() || zk.toDecimal() == rt::Decimal(1);
}

rt::Decimal reduced(const rt::Decimal& price, const rt::Decimal& zk)
{
    return ((rt::Decimal(1) - *(zk / rt::Decimal(100))) * price).rounded(2);
}

} // namespace

rt::Value priceFromSerial(const rt::Value& price, const rt::Value& zk)
{
    if (price.isNull())
        return {};
    if (withoutRate(zk))
        return price.toDecimal().rounded(2);
    const std::optional<rt::Decimal> net = common::priceWithoutRate(price.toDecimal(), zk.toDecimal());
    return net ? *net : price.toDecimal().rounded(2);
}

rt::Value reducedPrice(const rt::Value& price, const rt::Value& zk)
{
    if (price.isNull())
        return {};
    if (withoutRate(zk))
        return price.toDecimal().rounded(2);
    return reduced(price.toDecimal(), zk.toDecimal());
}

// The rate 1 is not exempt here: 200 becomes 198.00, where reducedPrice would keep 200.
rt::Value priceForRate(const rt::Value& zkdj, const rt::Value& zk)
{
    if (zkdj.isNull() || zk.isNull())
        return {};
    return reduced(zkdj.toDecimal(), zk.toDecimal());
}

} // namespace documents
