/*
 * Runs a table of pattern, text and expected result through LikePattern, one test per entry, and
 * then checks the lower-casing match on its own. The strings are read as UTF-8 into QString, so a
 * Chinese character is one character to "_".
 */
#include "list/expr/like_pattern.h"

#include <gtest/gtest.h>

namespace rt::expr::test {
namespace {

struct LikeCase {
    const char* pattern;
    const char* text;
    bool matches;
};

void PrintTo(const LikeCase& c, std::ostream* out)
{
    *out << "'" << c.text << "' like '" << c.pattern << "'";
}

class LikePatterns : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikePatterns, MatchAsSqlDoes)
{
    const LikeCase& c = GetParam();
    EXPECT_EQ(LikePattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.text)), c.matches);
}

// The pieces around a % may not share characters, so "aa%aa" needs at least four and refuses
// "aaa". "%aa" on "aaa" must not settle for the first "aa", since the pattern has to reach the end
// of the text.
INSTANTIATE_TEST_SUITE_P(Wildcards, LikePatterns, ::testing::Values(
    LikeCase{"abc", "abc", true},
    LikeCase{"abc", "abcd", false},
    LikeCase{"abc", "ABC", false},
    LikeCase{"", "", true},
    LikeCase{"", "a", false},
    LikeCase{"%", "", true},
    LikeCase{"%", "anything", true},
    LikeCase{"%%", "x", true},
    LikeCase{"a%", "abc", true},
    LikeCase{"a%", "ba", false},
    LikeCase{"%c", "abc", true},
    LikeCase{"%c", "cab", false},
    LikeCase{"%b%", "abc", true},
    LikeCase{"%b%", "ac", false},
    LikeCase{"a%c", "ac", true},
    LikeCase{"a%c", "abbbc", true},
    LikeCase{"a%c", "abcb", false},
    LikeCase{"a%b%c", "aXbYc", true},
    LikeCase{"a%b%c", "acb", false},
    LikeCase{"%aa", "aaa", true},
    LikeCase{"aa%aa", "aaa", false},
    LikeCase{"%ab%ab%", "xabyab", true},
    LikeCase{"%ab%ab%", "xaby", false},
    LikeCase{"_", "a", true},
    LikeCase{"_", "", false},
    LikeCase{"_", "华", true},
    LikeCase{"a_c", "abc", true},
    LikeCase{"a_c", "ac", false},
    LikeCase{"%_b", "ab", true},
    LikeCase{"%_b", "b", false},
    LikeCase{"%诺基%", "诺基亚手机", true}));

// After C++ unescaping, "50\\%" is the pattern 50\%. A backslash makes a following %, _ or
// backslash literal; before another character, or at the end, it stands for itself.
INSTANTIATE_TEST_SUITE_P(Escapes, LikePatterns, ::testing::Values(
    LikeCase{"50\\%", "50%", true},
    LikeCase{"50\\%", "500", false},
    LikeCase{"a\\_c", "a_c", true},
    LikeCase{"a\\_c", "abc", false},
    LikeCase{"a\\\\", "a\\", true},
    LikeCase{"a\\\\%", "a\\bc", true},
    LikeCase{"a\\b", "a\\b", true},
    LikeCase{"a\\", "a\\", true},
    LikeCase{"%\\%%", "x%y", true},
    LikeCase{"%\\%%", "xy", false}));

TEST(LikePatternLowered, MatchesAsLowerCasedText)
{
    // Only the text is lower-cased, never the pattern, so callers must pass a lower-case pattern:
    // %ÉCLAIR% fails even on "éclair".
    const LikePattern pattern(u"%iphone%");
    EXPECT_TRUE(pattern.matchesLowered(u"Apple IPHONE 15"));
    EXPECT_FALSE(pattern.matches(u"Apple IPHONE 15"));
    EXPECT_FALSE(LikePattern(u"%ÉCLAIR%").matchesLowered(u"éclair"));
    EXPECT_TRUE(LikePattern(u"%éclair%").matchesLowered(u"ÉCLAIR"));
    EXPECT_TRUE(LikePattern(u"华为%").matchesLowered(u"华为 MATE"));
}

} // namespace
} // namespace rt::expr::test
