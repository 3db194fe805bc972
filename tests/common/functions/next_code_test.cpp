/*
 * Checks how nextCode proposes the next free number from a list of stored codes and a rule. One
 * table covers counting, padding, prefixes and used-up widths, and a single loop compares the code
 * and both flags of each proposal.
 */
#include "common/functions/next_code.h"

#include <gtest/gtest.h>

namespace {

// When the numbers are used up, expected is empty and exhausted is true; no case here may set the
// proposal's failed flag.
struct NextCodeCase {
    const char* name;
    QStringList stored;
    common::CodeRule rule;
    const char* expected;  // "" with exhausted
    bool exhausted;
};

TEST(NextCode, NumbersByValueWithinTheWidth)
{
    // The rule lists the padded width, then the largest width, then a prefix. With {2} alone, 99
    // is the end; with {3, 5}, 999 and 1000 lead to 1001 and 99999 is the end. With a prefix the
    // width counts the digits behind it: under 001 the code 001009 leads to 001010, and 002050 is
    // passed over.
    const NextCodeCase cases[] = {
        {"empty list starts at one", {}, {2}, "01", false},
        {"carries into the next digit", {"09"}, {2}, "10", false},
        {"three digits", {"007"}, {3}, "008", false},
        {"by number, not text order", {"9", "123"}, {3}, "124", false},
        {"letter codes do not count", {"A01", "001"}, {3}, "002", false},
        {"only letter codes", {"A01"}, {3}, "001", false},
        {"trimmed before counting", {" 012 "}, {3}, "013", false},
        {"width used up", {"99"}, {2}, "", true},
        {"width used up at three", {"001", "999"}, {3}, "", true},
        {"wider codes allowed up to the maximum", {"00005"}, {3, 5}, "006", false},
        {"past three digits within the maximum", {"999", "1000"}, {3, 5}, "1001", false},
        {"past the maximum", {"99999"}, {3, 5}, "", true},
        {"prefix: none under it", {"002001"}, {3, 3, "001"}, "001001", false},
        {"prefix: next under it", {"001009", "002050"}, {3, 3, "001"}, "001010", false},
        {"prefix: used up", {"001999"}, {3, 3, "001"}, "", true},
    };
    for (const NextCodeCase& c : cases) {
        const common::CodeProposal proposal = common::nextCode(c.stored, c.rule);
        EXPECT_EQ(proposal.code, QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(proposal.exhausted, c.exhausted) << c.name;
        EXPECT_FALSE(proposal.failed) << c.name;
    }
}

} // namespace
