/*
 * Covers the ways into and out of Decimal: parsing text, reading doubles, turning back into a
 * double and writing text. Parsing answers bad or oversized input with an empty optional, whereas
 * fromDouble gives a decimal in every case tried here: zero for NaN and infinity, a saturated
 * value for finite numbers that are too large. Most results are compared as text so that their
 * places count too.
 */
#include "value/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using rt::Decimal;

struct ParseCase {
    const char* text;
    const char* expected;  // nullptr: no value
};

TEST(DecimalParse, ReadsTheWrittenFormsExactly)
{
    // The exponent moves the point, and the places left over are kept: 2.5e-2 has 1 + 2 places and
    // gives 0.025, while 1.5E1 has 1 - 1 and gives 15. A zero is accepted whatever its exponent.
    // One-step rounding matters for 0.00000000000000000049: going through 19 places first would
    // make it 5e-19 and then 1e-18 instead of zero.
    const std::vector<ParseCase> cases = {
        {"12.50", "12.50"},
        {"-0.3", "-0.3"},
        {"+7", "7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007.10", "7.10"},
        {"1e3", "1000"},
        {"1.5E1", "15"},
        {"2.5e-2", "0.025"},
        {"1e+2", "100"},
        {" 42 ", "42"},
        {"\t-1.25\r\n", "-1.25"},
        {"-0", "0"},
        {"-0.00", "0.00"},
        {"0e999999999999", "0"},
        {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
        {"1e38", "100000000000000000000000000000000000000"},
        // More than 18 places: rounded half away from zero to 18, in one step.
        {"0.1234567890123456789", "0.123456789012345679"},
        {"-0.0000000000000000005", "-0.000000000000000001"},
        {"0.00000000000000000049", "0.000000000000000000"},
        {"1e-30", "0.000000000000000000"},
    };
    for (const ParseCase& c : cases) {
        const std::optional<Decimal> parsed = Decimal::parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->toString(), c.expected) << c.text;
    }
}

TEST(DecimalParse, RefusesWhatIsNoNumberOrTooLarge)
{
    // The limit applies to the digits without their point. The text with 30 nines before the point
    // and 9 after it is below 1e30, yet its 39 digits exceed 2^127 - 1, about 1.7e38, and it is
    // refused rather than rounded to fewer places. Full-width digits are not taken for ASCII ones.
    const std::vector<const char*> refused = {
        "", "   ", "+", "-", ".", "-.", "e3", "1e", "1e+", "1.2.3", "1,000", "12a", "0x10",
        "1 2", "--1", "+-1", "inf", "nan", "１２", "1e3.5", "¥5",
        "1000000000000000000000000000000000000000",       // 40 digits
        "999999999999999999999999999999.999999999",       // 39 significant digits
        "1e39",
        "1e999999999999",
    };
    for (const char* text : refused)
        EXPECT_FALSE(Decimal::parse(text).has_value()) << text;
}

struct DoubleCase {
    double value;
    int scale;
    const char* expected;
};

TEST(DecimalFromDouble, RoundsTheShortestRepresentation)
{
    // Rounding the stored binary value instead of the shortest text would give 1.00 for 1.005,
    // whose double lies slightly below it.
    const std::vector<DoubleCase> cases = {
        {0.1 + 0.2, 2, "0.30"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {2.675, 2, "2.68"},    // stored as 2.67499999…, meant as 2.675
        {-2.675, 2, "-2.68"},
        {1.005, 2, "1.01"},
        {0.125, 2, "0.13"},
        {12.0, 3, "12.000"},
        {1e-7, 2, "0.00"},
        {123456.789, 2, "123456.79"},
        {1234567.891 * 2, 2, "2469135.78"},
        {1.5e20, 0, "150000000000000000000"},
        {-0.0, 2, "0.00"},
        {std::nan(""), 2, "0.00"},
        {std::numeric_limits<double>::infinity(), 1, "0.0"},
        {0.3, -4, "0"},          // scales outside 0..18 are clamped
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value, c.scale).toString(), c.expected) << c.value;
}

TEST(DecimalFromDouble, SaturatesBeyondTheRange)
{
    EXPECT_EQ(Decimal::fromDouble(1e300, 2).sign(), 1);
    EXPECT_EQ(Decimal::fromDouble(-1e300, 2).sign(), -1);
    // Only a lower bound is checked: with two places the largest value is about 1.7e36, which is
    // above 1e35.
    EXPECT_GT(Decimal::fromDouble(1e300, 2), *Decimal::parse("1e35"));
}

TEST(DecimalFromDouble, ShortestKeepsThePlacesTheDoubleShows)
{
    EXPECT_EQ(Decimal::fromShortestDouble(0.1 + 0.2).toString(), "0.30000000000000004");
    EXPECT_EQ(Decimal::fromShortestDouble(2.5).toString(), "2.5");
    // 1e-20 would need 20 places; the limit of 18 leaves zero.
    EXPECT_EQ(Decimal::fromShortestDouble(1e-20).toString(), "0.000000000000000000");
    EXPECT_EQ(Decimal::fromShortestDouble(-3e5).toString(), "-300000");
}

TEST(DecimalToDouble, GivesTheNearestDouble)
{
    EXPECT_EQ(Decimal::parse("0.3")->toDouble(), 0.3);
    EXPECT_EQ(Decimal::parse("-12.5")->toDouble(), -12.5);
    EXPECT_EQ(Decimal::parse("2.675")->toDouble(), 2.675);
    // 0.1 + 0.2 is not the double 0.3, but rounding to 0.30 first leads back to it.
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 2).toDouble(), 0.3);
}

// The double is the one the decimal's text reads as, for integers at the edge of 53 bits,
// beyond it, every scale and both signs.
TEST(DecimalToDouble, IsTheDoubleItsTextReadsAs)
{
    // 2^53 - 1 still fits a double's 53 bits; edge + 2 is 2^53 + 1, the first integer that does
    // not.
    const long long edge = (1LL << 53) - 1;
    for (const long long unscaled : {1LL, 7LL, 123456789LL, 999999999999LL, edge, edge + 2, 3 * edge, 1LL << 62}) {
        for (int scale = -2; scale <= Decimal::kMaxScale; ++scale) {
            for (const long long sign : {1LL, -1LL}) {
                const Decimal decimal = Decimal::fromUnscaled(sign * unscaled, scale);
                // Converting a wider integer to double and then dividing by a power of ten rounds
                // twice and can miss the nearest double; reading the full text shows such a miss.
                EXPECT_EQ(decimal.toDouble(), std::stod(decimal.toString())) << decimal.toString();
            }
        }
    }
}

TEST(DecimalText, WritesScaleAndTrimmedForms)
{
    // A negative scale multiplies, so 12 at -2 is 1200, and 15 at scale 20 is 1.5e-19, which
    // rounds to zero at 18 places. Trimming removes zeros only after the point: 100 stays 100.
    EXPECT_EQ(Decimal::fromUnscaled(5, 3).toString(), "0.005");
    EXPECT_EQ(Decimal::fromUnscaled(-5, 3).toString(), "-0.005");
    EXPECT_EQ(Decimal::fromUnscaled(12, -2).toString(), "1200");
    EXPECT_EQ(Decimal::fromUnscaled(15, 20).toString(), "0.000000000000000000");
    EXPECT_EQ(Decimal(-42).toString(), "-42");
    EXPECT_EQ(Decimal::parse("2.25")->toString(1), "2.3");
    EXPECT_EQ(Decimal::parse("-2.25")->toString(1), "-2.3");
    EXPECT_EQ(Decimal::parse("2")->toString(2), "2.00");
    EXPECT_EQ(Decimal::parse("12.50")->toTrimmedString(), "12.5");
    EXPECT_EQ(Decimal::parse("3.000")->toTrimmedString(), "3");
    EXPECT_EQ(Decimal::parse("-0.00")->toTrimmedString(), "0");
    EXPECT_EQ(Decimal::parse("100")->toTrimmedString(), "100");
}

} // namespace
