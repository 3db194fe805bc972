// The returns' price rules: a serial divides the rate off, a product or a typed price
// multiplies it off, an edited rate always applies; the rate 1 (or none) means no rate.
#include "documents/family/line_entry/return_line_prices.h"

#include <gtest/gtest.h>

namespace {

rt::Value dec(const char* text)
{
    return *rt::Decimal::parse(text);
}

QString shown(const rt::Value& value)
{
    return value.isNull() ? QStringLiteral("NULL") : QString::fromStdString(value.toDecimal().toString(2));
}

TEST(ReturnLinePrices, EachEntryHasItsOwnRule)
{
    using documents::priceForRate;
    using documents::priceFromSerial;
    using documents::reducedPrice;
    struct Case {
        rt::Value (*rule)(const rt::Value&, const rt::Value&);
        rt::Value price;
        rt::Value rate;
        const char* expected;
    };
    const Case cases[] = {
        {priceFromSerial, dec("117"), dec("17"), "100.00"},
        {priceFromSerial, dec("117"), dec("1"), "117.00"},
        {priceFromSerial, dec("117"), rt::Value(), "117.00"},
        {priceFromSerial, dec("50"), dec("-100"), "50.00"},
        {reducedPrice, dec("117"), dec("17"), "97.11"},
        {reducedPrice, dec("117"), dec("1"), "117.00"},
        {reducedPrice, dec("117"), rt::Value(), "117.00"},
        {priceForRate, dec("117"), dec("1"), "115.83"},
        {priceForRate, dec("117"), rt::Value(), "NULL"},
        {reducedPrice, rt::Value(), dec("17"), "NULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.rule(c.price, c.rate)), QString::fromLatin1(c.expected))
            << shown(c.price).toStdString() << " at " << shown(c.rate).toStdString();
}

} // namespace
