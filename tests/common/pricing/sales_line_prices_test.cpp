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

TEST(SalesLinePrices, NetPriceDividesByTheRateExceptForOne)
{
    struct Case {
        const char* price;
        const char* zk;
        PriceSource source;
        const char* dj;
    };
    const Case cases[] = {
        {"117", "17", common::PriceSource::LookedUp, "100.00"},
        {"100", "17", common::PriceSource::Typed, "85.47"},
        {"0.01", "17", common::PriceSource::Typed, "0.01"},       // 0.00855 rounds up
        {"-100", "17", common::PriceSource::Typed, "-85.47"},     // halves and all away from zero
        {"12.5", "1", common::PriceSource::LookedUp, "12.5"},     // the product's price as it stands
        {"12.345", "1", common::PriceSource::Typed, "12.35"},
        {"100", "-100", common::PriceSource::Typed, "100.00"},    // nothing to divide by: the price stays
        {nullptr, "17", common::PriceSource::Typed, "NULL"},
        {"100", nullptr, common::PriceSource::LookedUp, "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price ? c.price : "NULL") + " / " + (c.zk ? c.zk : "NULL"));
        EXPECT_EQ(shown(common::netPrice(number(c.price), number(c.zk), c.source)), c.dj);
    }
}

// The lines that count a null rate as the rate 1 take the price as it stands when looked up
// and rounded when typed; a rate that is there divides as before, a null price stays null.
TEST(SalesLinePrices, ANullRateCountedAsOneKeepsThePrice)
{
    struct Case {
        const char* price;
        const char* zk;
        PriceSource source;
        const char* dj;
    };
    const Case cases[] = {
        {"12.5", nullptr, PriceSource::LookedUp, "12.5"},
        {"12.345", nullptr, PriceSource::Typed, "12.35"},
        {"117", "17", PriceSource::LookedUp, "100.00"},
        {"12.345", "1", PriceSource::Typed, "12.35"},
        {nullptr, nullptr, PriceSource::LookedUp, "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price ? c.price : "NULL") + " / " + (c.zk ? c.zk : "NULL"));
        EXPECT_EQ(shown(common::netPrice(number(c.price), number(c.zk), c.source, NullRate::CountsAsOne)), c.dj);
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
