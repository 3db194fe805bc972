/*
 * Runs Decimal's arithmetic, division, rounding and ordering through tables of cases written as
 * text. Operands are parsed by dec, put through the operation, and the results are mostly compared
 * as text, so the number of places is checked along with the value. Overflow has two expected
 * outcomes here: sums, differences and products saturate, while a quotient that does not fit is no
 * value at all, like a division by zero.
 */
#include "value/decimal.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using rt::Decimal;

Decimal dec(const char* text)
{
    const std::optional<Decimal> parsed = Decimal::parse(text);
    // A text that does not parse fails the test but does not end it: the default Decimal stands
    // in, so the remaining rows still run.
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(Decimal());
}

// Held as text because no built-in integer literal is this wide. The cases expect saturation at
// minus this same number, so the range they describe is symmetric.
const char* kMax = "170141183460469231731687303715884105727";  // 2^127 − 1 units

struct BinaryCase {
    const char* left;
    // '+' and '-' are matched by name in the loop; any other character multiplies.
    char op;
    const char* right;
    const char* expected;
};

TEST(DecimalArithmetic, SumsDifferencesAndProductsAreExact)
{
    // A sum or difference keeps the larger number of places (2.50 - 2.5 gives 0.00) and a product
    // adds them up: 12.34 * -0.5 has 2 + 1 places, hence -6.170. The sum of places stops at 18:
    // 0.000000005 * 0.0000000001 is 5e-19, exactly half of the last place, and goes up to 1e-18,
    // while 1e-19 goes to zero.
    const std::vector<BinaryCase> cases = {
        {"1.25", '+', "2.5", "3.75"},
        {"0.1", '+', "0.2", "0.3"},
        {"-1.5", '-', "2.25", "-3.75"},
        {"2.50", '-', "2.5", "0.00"},
        {"1.5", '*', "2.25", "3.375"},
        {"0.333", '*', "3", "0.999"},
        {"12.34", '*', "-0.5", "-6.170"},
        {"-4", '*', "-2.5", "10.0"},
        {"1234567.891", '*', "2.00", "2469135.78200"},
        // Beyond 18 places the product is rounded half away from zero.
        {"0.000000001", '*', "0.0000000001", "0.000000000000000000"},
        {"0.000000005", '*', "0.0000000001", "0.000000000000000001"},
        {"-0.000000005", '*', "0.0000000001", "-0.000000000000000001"},
        // The exact product needs more than 128 bits before its rounding.
        {"10000000000.000000000000000001", '*', "10000000000.000000000000000001",
         "100000000000000000000.000000020000000000"},
        // Out of range: saturates at the largest magnitude of the sign.
        {kMax, '+', "1", kMax},
        {kMax, '*', "-2", "-170141183460469231731687303715884105727"},
        {"-170141183460469231731687303715884105727", '-', "5",
         "-170141183460469231731687303715884105727"},
    };
    for (const BinaryCase& c : cases) {
        const Decimal left = dec(c.left), right = dec(c.right);
        const Decimal result = c.op == '+' ? left + right : c.op == '-' ? left - right : left * right;
        // Compared as text, since == treats 0.00 and 0 as equal and would miss a wrong number of
        // places.
        EXPECT_EQ(result.toString(), c.expected) << c.left << ' ' << c.op << ' ' << c.right;
    }
}

struct DivisionCase {
    const char* dividend;
    const char* divisor;
    int scale;             // -1: operator/
    const char* expected;  // nullptr: no value
};

TEST(DecimalArithmetic, DivisionRoundsHalfAwayFromZero)
{
    // The signs of the operands decide only the sign of the quotient, not the direction of
    // rounding: 1/8 is 0.125 and gives 0.13, or -0.13 with one sign changed. operator/ keeps up to
    // 18 places and drops trailing zeros, so 10.00 / 2 is 5. 1e30 / 1e-8 is 1e38, which fits only
    // because no places are kept.
    const std::vector<DivisionCase> cases = {
        {"80", "7", 4, "11.4286"},
        {"1", "3", 2, "0.33"},
        {"2", "3", 2, "0.67"},
        {"-2", "3", 2, "-0.67"},
        {"1", "8", 2, "0.13"},
        {"-1", "-8", 2, "0.13"},
        {"1", "-8", 2, "-0.13"},
        {"10", "4", 0, "3"},
        {"0.005", "0.01", 1, "0.5"},
        {"123.456", "0.001", 0, "123456"},
        {"1", "0", 2, nullptr},
        {"0", "0.00", 2, nullptr},
        {kMax, "0.1", 0, nullptr},
        {"1", "4", -1, "0.25"},
        {"1", "3", -1, "0.333333333333333333"},
        {"-2", "3", -1, "-0.666666666666666667"},
        {"10.00", "2", -1, "5"},
        {"1e30", "1e-8", -1, "100000000000000000000000000000000000000"},
        {"1", "0", -1, nullptr},
        {"1e38", "0.1", -1, nullptr},
    };
    for (const DivisionCase& c : cases) {
        const Decimal dividend = dec(c.dividend), divisor = dec(c.divisor);
        const std::optional<Decimal> quotient =
            c.scale < 0 ? dividend / divisor : dividend.divided(divisor, c.scale);
        const std::string label = std::string(c.dividend) + " / " + c.divisor;
        if (!c.expected) {
            EXPECT_FALSE(quotient.has_value()) << label;
            continue;
        }
        // An ASSERT leaves the whole test, so the empty optional is not dereferenced below; the
        // rows after it are then not run.
        ASSERT_TRUE(quotient.has_value()) << label;
        EXPECT_EQ(quotient->toString(), c.expected) << label;
    }
}

struct RoundingCase {
    const char* value;
    int scale;
    const char* rounded;
    const char* truncated;
};

TEST(DecimalRounding, HalfAwayFromZeroAndTruncation)
{
    // 999.995 carries through every digit to 1000.00 and keeps two places. -0.4 becomes 0 without
    // a minus sign. A scale larger than the value's own only appends zeros, as in 1.2 to 1.200.
    const std::vector<RoundingCase> cases = {
        {"2.5", 0, "3", "2"},
        {"-2.5", 0, "-3", "-2"},
        {"2.345", 2, "2.35", "2.34"},
        {"-2.345", 2, "-2.35", "-2.34"},
        {"2.344", 2, "2.34", "2.34"},
        {"1.005", 2, "1.01", "1.00"},
        {"0.5", 0, "1", "0"},
        {"-0.4", 0, "0", "0"},
        {"999.995", 2, "1000.00", "999.99"},
        {"1.2", 3, "1.200", "1.200"},
        {"-12.3456789", 5, "-12.34568", "-12.34567"},
    };
    for (const RoundingCase& c : cases) {
        EXPECT_EQ(dec(c.value).rounded(c.scale).toString(), c.rounded) << c.value;
        EXPECT_EQ(dec(c.value).truncated(c.scale).toString(), c.truncated) << c.value;
    }
}

TEST(DecimalRounding, CeilingFloorAndTheWholePart)
{
    struct Case {
        const char* value;
        const char* ceiling;
        const char* floor;
        long long whole;
    };
    // The three directions part on negative values: -2.9 has ceiling -2, floor -3 and whole part
    // -2, because toLongLong cuts towards zero. A value beyond 64 bits is clamped to the end of
    // the long long range.
    const std::vector<Case> cases = {
        {"2.1", "3", "2", 2},
        {"-2.1", "-2", "-3", -2},
        {"2.00", "2", "2", 2},
        {"-0.5", "0", "-1", 0},
        {"-2.9", "-2", "-3", -2},
        {kMax, kMax, kMax, 9223372036854775807LL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dec(c.value).ceiling().toString(), c.ceiling) << c.value;
        EXPECT_EQ(dec(c.value).floor().toString(), c.floor) << c.value;
        EXPECT_EQ(dec(c.value).toLongLong(), c.whole) << c.value;
    }
}

TEST(DecimalComparison, ComparesByValueAcrossScales)
{
    struct Case {
        const char* left;
        const char* right;
        int order;  // -1 less, 0 equal, 1 greater
    };
    // In the rows with kMax the scales cannot be aligned by multiplying: 18 more places would take
    // the larger number far beyond 128 bits, and a wrapped product could turn the order round.
    const std::vector<Case> cases = {
        {"1.50", "1.5", 0},
        {"0", "-0.000", 0},
        {"1.5", "1.51", -1},
        {"-1.5", "-1.49", -1},
        {"-0.01", "0", -1},
        {"100", "99.999", 1},
        {kMax, "0.000000000000000001", 1},
        {"-170141183460469231731687303715884105727", "-0.000000000000000001", -1},
        {"170141183460469231731687303715884105727", "1.70141183460469231731687303715884105727", 1},
    };
    for (const Case& c : cases) {
        const Decimal left = dec(c.left), right = dec(c.right);
        // The result of <=> can only be compared with a literal 0, so it is reduced to -1, 0 or 1
        // to match the table.
        const int order = (left <=> right) < 0 ? -1 : (left <=> right) > 0 ? 1 : 0;
        EXPECT_EQ(order, c.order) << c.left << " vs " << c.right;
        EXPECT_EQ(left == right, c.order == 0) << c.left << " vs " << c.right;
        // With the operands swapped the sign must flip, so the finer scale is tried on both sides.
        const int reverse = (right <=> left) < 0 ? -1 : (right <=> left) > 0 ? 1 : 0;
        EXPECT_EQ(reverse, -c.order) << c.right << " vs " << c.left;
    }
}

TEST(DecimalArithmetic, SignAbsAndNegation)
{
    EXPECT_EQ(dec("-3.10").abs().toString(), "3.10");
    EXPECT_EQ((-dec("3.10")).toString(), "-3.10");
    EXPECT_EQ(dec("-0.01").sign(), -1);
    EXPECT_EQ(dec("0.00").sign(), 0);
    EXPECT_TRUE(dec("0.000").isZero());
    // The total starts at zero without places and takes on those of the finest addend: 19.99, then
    // 20.00, then 15.00 although -5 has none.
    Decimal total;
    for (const char* line : {"19.99", "0.01", "-5"})
        total += dec(line);
    EXPECT_EQ(total.toString(), "15.00");
}

} // namespace
