// The sales line's price rules on their own: where they round, and what a null or a
// rate without divisor gives.
#include "common/pricing/sales_line_prices.h"

#include <gtest/gtest.h>

namespace {

using common::NullRate;
using common::PriceSource;

rt::Value number(const char* text)
{
    return text == nullptr ? rt::Value() : rt::Value(*rt::Decimal::parse(text));
}

std::string shown(const rt::Value& value)
{
    return value.isNull() ? "NULL" : value.toDecimal().toString();
}

// A null rate gives a null net price on the sales lines (GivesNull); the lines that count it
// as the rate 1 (CountsAsOne) take the price as it stands when looked up and rounded when typed.
TEST(SalesLinePrices, NetPriceDividesByTheRateExceptForOne)
{
    struct Case {
        const char* price;
        const char* zk;
        PriceSource source;
        const char* dj;
        NullRate nullRate = NullRate::GivesNull;
    };
    const Case cases[] = {
        {"117", "17", PriceSource::LookedUp, "100.00"},
        {"100", "17", PriceSource::Typed, "85.47"},
        {"0.01", "17", PriceSource::Typed, "0.01"},       // 0.00855 rounds up
        {"-100", "17", PriceSource::Typed, "-85.47"},     // halves and all away from zero
        {"12.5", "1", PriceSource::LookedUp, "12.5"},     // the product's price as it stands
        {"12.345", "1", PriceSource::Typed, "12.35"},
        {"100", "-100", PriceSource::Typed, "100.00"},    // nothing to divide by: the price stays
        {nullptr, "17", PriceSource::Typed, "NULL"},
        {"100", nullptr, PriceSource::LookedUp, "NULL"},
        {"12.5", nullptr, PriceSource::LookedUp, "12.5", NullRate::CountsAsOne},
        {"12.345", nullptr, PriceSource::Typed, "12.35", NullRate::CountsAsOne},
        {"117", "17", PriceSource::LookedUp, "100.00", NullRate::CountsAsOne},
        {nullptr, nullptr, PriceSource::LookedUp, "NULL", NullRate::CountsAsOne},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price ? c.price : "NULL") + " / " + (c.zk ? c.zk : "NULL")
                     + (c.nullRate == NullRate::CountsAsOne ? " counting a null rate as 1" : ""));
        EXPECT_EQ(shown(common::netPrice(number(c.price), number(c.zk), c.source, c.nullRate)), c.dj);
    }
}

TEST(SalesLinePrices, AnEditedRateAlwaysDivides)
{
    EXPECT_EQ(shown(common::netPriceForRate(number("101"), number("1"))), "100.00");
    EXPECT_EQ(shown(common::netPriceForRate(number("113"), number("13"))), "100.00");
    EXPECT_EQ(shown(common::netPriceForRate(number("113"), rt::Value())), "NULL");
}

TEST(SalesLinePrices, TheOtherAmountRoundsTheWholeSum)
{
    EXPECT_EQ(shown(common::amountWithOther(number("9.99"), number("3"), number("1.5"))), "31.47");
    // 0.005 - 1 is -0.995, which rounds away from zero as a whole; the parts would give -0.99.
    EXPECT_EQ(shown(common::amountWithOther(number("0.01"), number("0.5"), number("-1"))), "-1.00");
    EXPECT_EQ(shown(common::amountWithOther(number("9.99"), rt::Value(), number("1.5"))), "NULL");
}

} // namespace
