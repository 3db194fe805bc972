/*
 * Checks that arbitrary text survives being written into a filter as a literal, with either quote
 * character. The shared values become rows of a one-column list, and each is quoted, compiled and
 * then evaluated or used to select rows. Like patterns need two layers in a fixed order: wildcards
 * are escaped first, and the finished pattern is quoted last. The reading functions are checked as
 * the reverse of both layers.
 */
#include "list/expr/expression.h"
#include "list/expr/literal_quoting.h"
#include "list/expr/memory_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt::expr::test {
namespace {

// Values that would end, extend or rewrite a literal built by plain concatenation.
const QStringList kHostileValues = {
    "it's", "say \"hi\"", "50%", "a_b", "back\\slash", "til~de", "~'", "~\"", "~~", "~",
    "'); drop table spxx; --", "' or '1'='1", "\" or 1=1 or \"", "a\\", "\\%", "%_", "末尾~",
    "tab\there", "", "''", "\"\"", "~t",
};

// Rows are visited from 1 upwards, so the result is ascending and can be compared directly with an
// expected vector.
std::vector<int> selectedRows(const Expression& filter, const EvalContext& context)
{
    std::vector<int> rows;
    for (int row = 1; row <= context.rowCount(); ++row) {
        if (filter.isTrue(context, row))
            rows.push_back(row);
    }
    return rows;
}

class LiteralQuoting : public ::testing::TestWithParam<QChar> {
protected:
    // Row i + 1 holds kHostileValues[i]; the expected row numbers in the tests below rest on this
    // order.
    LiteralQuoting() : context({"bz"})
    {
        for (const QString& value : kHostileValues)
            context.addRow({value});
    }

    MemoryContext context;
};

TEST_P(LiteralQuoting, ReadsBackAsTheValue)
{
    for (const QString& value : kHostileValues) {
        auto literal = Expression::compile(quoteLiteral(value, GetParam()), context.columns());
        ASSERT_TRUE(literal.ok()) << value.toStdString();
        // The literal refers to no column, so evaluating it at row 1 is enough for every value.
        EXPECT_TRUE(literal->evaluate(context, 1) == rt::Value(value)) << value.toStdString();
    }
}

TEST_P(LiteralQuoting, EqualitySelectsOnlyTheValue)
{
    for (qsizetype i = 0; i < kHostileValues.size(); ++i) {
        const QString filter = "bz = " + quoteLiteral(kHostileValues[i], GetParam());
        auto expression = Expression::compile(filter, context.columns());
        ASSERT_TRUE(expression.ok()) << filter.toStdString();
        // Exactly one row is expected, so the values in kHostileValues must stay distinct; a
        // duplicate added there would select two rows.
        EXPECT_EQ(selectedRows(expression.value(), context), std::vector<int>{int(i) + 1}) << filter.toStdString();
    }
}

TEST_P(LiteralQuoting, LikeLiteralMatchesCharacterForCharacter)
{
    for (const QString& value : kHostileValues) {
        const QString filter = "bz like " + quoteLiteral(u'%' + likeLiteral(value) + u'%', GetParam());
        auto expression = Expression::compile(filter, context.columns());
        ASSERT_TRUE(expression.ok()) << filter.toStdString();
        // The expected rows come from QString::contains, independent of the like code. The empty
        // value gives the pattern %% and is contained in every row.
        std::vector<int> containing;
        for (qsizetype row = 0; row < kHostileValues.size(); ++row) {
            if (kHostileValues[row].contains(value))
                containing.push_back(int(row) + 1);
        }
        EXPECT_EQ(selectedRows(expression.value(), context), containing) << filter.toStdString();
    }
}

TEST_P(LiteralQuoting, ReadsBackThroughReadLiteralAndLikePatternText)
{
    for (const QString& value : kHostileValues) {
        const QString literal = quoteLiteral(likeLiteral(value), GetParam());
        qsizetype length = 0;
        // The text after the literal shows that reading stops at the closing quote: length must
        // cover the literal alone, not the rest of the filter.
        const std::optional<QString> read = readLiteral(literal + QStringLiteral(") And (x = 1)"), &length);
        ASSERT_TRUE(read) << literal.toStdString();
        EXPECT_EQ(length, literal.size()) << literal.toStdString();
        EXPECT_EQ(likePatternText(*read), value) << literal.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothQuotes, LiteralQuoting, ::testing::Values(QChar(u'\''), QChar(u'"')));

TEST(LiteralQuotingText, UsesTheTildeEscapesOnly)
{
    // Only the enclosing quote and the tilde itself get a tilde in front; the other kind of quote
    // stays as it is. Any backslashes are left to the like functions.
    EXPECT_EQ(quoteLiteral(u"it's \"x\" ~", u'\''), u"'it~'s \"x\" ~~'");
    EXPECT_EQ(quoteLiteral(u"it's \"x\"", u'"'), u"\"it's ~\"x~\"\"");
    // A quote character that is neither ' nor " falls back to the double quote.
    EXPECT_EQ(quoteLiteral(u"x", u'`'), u"\"x\"");
    EXPECT_EQ(likeLiteral(u"50%_a\\"), u"50\\%\\_a\\\\");
    EXPECT_EQ(likePatternKeepingWildcards(u"5%_\\"), u"5%_\\\\");
}

TEST(LiteralQuotingText, KeepsTypedWildcardsButNotTheEscape)
{
    MemoryContext context({"v"});
    context.addRow({"abcd"});
    context.addRow({"a\\d"});
    context.addRow({"a\\%d"});
    auto compileContains = [&](const QString& typed) {
        return Expression::compile(
            "v like " + quoteLiteral(u'%' + likePatternKeepingWildcards(typed) + u'%', u'"'), context.columns());
    };
    auto wildcard = compileContains("a%d");
    auto backslash = compileContains("a\\");
    auto backslashThenWildcard = compileContains("\\%d");
    ASSERT_TRUE(wildcard.ok() && backslash.ok() && backslashThenWildcard.ok());
    EXPECT_EQ(selectedRows(wildcard.value(), context), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(selectedRows(backslash.value(), context), (std::vector<int>{2, 3}));
    // The typed \%d becomes \\%d: a literal backslash, anything, then d, which fits a\d and a\%d.
    // Were the backslash not doubled, \% would mean a literal percent sign and row 2 would be
    // lost.
    EXPECT_EQ(selectedRows(backslashThenWildcard.value(), context), (std::vector<int>{2, 3}));
}

TEST(LiteralQuotingText, ReadingBackRefusesWhatNoLiteralOrPlainPatternIs)
{
    qsizetype length = 0;
    EXPECT_FALSE(readLiteral(u"abc", &length));
    // The tilde escapes the last quote, so the literal is never closed and reading gives no value.
    EXPECT_FALSE(readLiteral(u"'open ~'", &length));
    // A doubled quote inside the literal reads as one, but length counts the source characters:
    // 'it''s' has 7, both enclosing quotes included.
    EXPECT_EQ(readLiteral(u"'it''s' rest", &length), u"it's");
    EXPECT_EQ(length, 7);
    EXPECT_FALSE(likePatternText(u"a%b"));
    EXPECT_FALSE(likePatternText(u"a_b"));
    EXPECT_EQ(likePatternText(u"a\\\\b\\x"), u"a\\b\\x");  // a backslash before another character stands
}

} // namespace
} // namespace rt::expr::test
