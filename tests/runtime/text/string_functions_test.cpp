/*
 * Pins the script string functions through tables of inputs and expected results. Positions are
 * one-based and count characters, and 0 stands for not found. Out-of-range arguments give a
 * defined result rather than an error.
 */
#include "text/string_functions.h"

#include <gtest/gtest.h>

namespace {

using namespace rt::text;

// Decodes the literals first, so that positions count characters: 单 is found at 3, though each
// character before it takes three bytes in UTF-8.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(StringFunctions, TrimRemovesSpacesOnly)
{
    struct Case {
        const char* text;
        const char* both;
        const char* left;
        const char* right;
    };
    // Just the plain space is trimmed; tabs and the ideographic space U+3000 stay, and so do
    // spaces inside the text.
    const std::vector<Case> cases = {
        {"  销售 单  ", "销售 单", "销售 单  ", "  销售 单"},
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"\tA\t", "\tA\t", "\tA\t", "\tA\t"},
        {"\u3000A ", "\u3000A", "\u3000A ", "\u3000A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim(u8(c.text)), u8(c.both)) << c.text;
        EXPECT_EQ(leftTrim(u8(c.text)), u8(c.left)) << c.text;
        EXPECT_EQ(rightTrim(u8(c.text)), u8(c.right)) << c.text;
    }
}

TEST(StringFunctions, PosIsOneBasedAndCaseSensitive)
{
    struct Case {
        const char* text;
        const char* part;
        int start;
        int expected;
    };
    // The search begins at start, but the result still counts from the beginning of the text: from
    // 3, the "bc" at 2 is passed over and the one at 5 found. A start of 0 searches from the first
    // character.
    const std::vector<Case> cases = {
        {"XS-2014", "-", 1, 3},
        {"abcabc", "bc", 1, 2},
        {"abcabc", "bc", 3, 5},
        {"abcabc", "BC", 1, 0},
        {"销售单", "单", 1, 3},
        {"abc", "", 1, 0},
        {"abc", "a", 0, 1},
        {"abc", "c", 4, 0},
        {"", "a", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pos(u8(c.text), u8(c.part), c.start), c.expected) << c.text << " / " << c.part;
}

TEST(StringFunctions, SpaceFillAndReplace)
{
    EXPECT_EQ(space(3), "   ");
    EXPECT_EQ(space(0), "");
    EXPECT_EQ(space(-2), "");
    // The pattern repeats and is cut at the asked length, even in the middle of a repeat.
    EXPECT_EQ(fill(u8("ab"), 5), "ababa");
    EXPECT_EQ(fill(u8("0"), 3), "000");
    EXPECT_EQ(fill(u8(""), 3), "");
    EXPECT_EQ(fill(u8("x"), 0), "");

    struct Case {
        const char* text;
        int start;
        int count;
        const char* replacement;
        const char* expected;
    };
    // A count past the end is cut to what is left, and a start past the end appends. A start of 0
    // or a negative count leaves the text unchanged.
    const std::vector<Case> cases = {
        {"abcdef", 2, 3, "XY", "aXYef"},
        {"abcdef", 1, 0, "Z", "Zabcdef"},
        {"abcdef", 5, 10, "!", "abcd!"},
        {"abcdef", 7, 1, "!", "abcdef!"},
        {"abcdef", 20, 1, "!", "abcdef!"},
        {"销售单", 2, 1, "货", "销货单"},
        {"abcdef", 0, 1, "!", "abcdef"},
        {"abcdef", 2, -1, "!", "abcdef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replace(u8(c.text), c.start, c.count, u8(c.replacement)), u8(c.expected))
            << c.text << ' ' << c.start << ',' << c.count;
}

} // namespace
