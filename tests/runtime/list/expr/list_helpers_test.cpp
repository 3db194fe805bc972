/*
 * Checks the helpers that apply compiled expressions to a whole list: splitting rows into groups,
 * searching a range of rows, and evaluating properties that carry an expression behind a tab. Each
 * test compiles or parses against a context's columns first and evaluates against rows afterwards,
 * with row numbers counted from 1. Group ranges go back into the context before an aggregate over
 * that group is evaluated.
 */
#include "list/expr/expression.h"
#include "list/expr/group_breaks.h"
#include "list/expr/property_expression.h"
#include "list/expr/row_search.h"

#include "sample_list.h"

#include <gtest/gtest.h>

namespace rt::expr::test {
namespace {

class PrintedPages : public ::testing::Test {
protected:
    PrintedPages() : context({"hk"})
    {
        for (const char* amount : {"10.50", "20", "30.25", "5", "1.10"})
            context.addRow({dec(amount)});
        // The lambda captures this and reads rowsPerPage at each call, so a test can change the
        // page length without registering the function or compiling the key again.
        functions.add("f_printrow", 0, 0, [this](std::span<const rt::Value>) { return rt::Value(rowsPerPage); });
        context.setFunctions(&functions);
    }

    MemoryContext context;
    FunctionRegistry functions;
    int rowsPerPage = 2;
};

TEST_F(PrintedPages, GroupRowsByPageAndTotalEachPage)
{
    // With two rows a page, rows 1 to 5 give 0.5, 1, 1.5, 2 and 2.5, which round up to the keys 1,
    // 1, 2, 2, 3.
    auto pageKey = Expression::compile(u"ceiling(getrow()/f_printrow())", context.columns(), &functions);
    auto pageTotal = Expression::compile(u"sum(  hk  for group 1 )", context.columns(), &functions);
    ASSERT_TRUE(pageKey.ok() && pageTotal.ok());

    const std::vector<RowRange> pages = GroupBreaks::compute(pageKey.value(), context);
    EXPECT_EQ(pages, (std::vector<RowRange>{{1, 2}, {3, 4}, {5, 5}}));
    // "for group 1" in the total refers to the level set here, so this must come before the
    // evaluations. Row 2 lies in {1,2} and gets 10.50 + 20 = 30.50; row 3 gets 30.25 + 5 = 35.25.
    context.setGroups(1, pages);
    EXPECT_TRUE(pageTotal->evaluate(context, 2) == dec("30.50"));
    EXPECT_TRUE(pageTotal->evaluate(context, 3) == dec("35.25"));
    EXPECT_TRUE(pageTotal->evaluate(context, 5) == dec("1.10"));

    // The key reads f_printrow() at every evaluation: a new page length regroups.
    rowsPerPage = 4;
    EXPECT_EQ(GroupBreaks::compute(pageKey.value(), context), (std::vector<RowRange>{{1, 4}, {5, 5}}));
}

TEST(GroupBreaks, FollowRunsOfEqualValuesNullsIncluded)
{
    MemoryContext context({"ywbz"});
    // The last "a" starts a group of its own because only neighbouring rows are joined. Two nulls
    // in a row count as equal here and form the group {3,4}.
    for (const rt::Value& value : {rt::Value("a"), rt::Value("a"), rt::Value(), rt::Value(), rt::Value("a")})
        context.addRow({value});
    auto key = Expression::compile(u"ywbz", context.columns());
    ASSERT_TRUE(key.ok());
    EXPECT_EQ(GroupBreaks::compute(key.value(), context), (std::vector<RowRange>{{1, 2}, {3, 4}, {5, 5}}));
    EXPECT_TRUE(GroupBreaks::compute(key.value(), MemoryContext({"ywbz"})).empty());
}

struct FindCase {
    const char* expression;
    int start;
    int end;
    int found;
};

void PrintTo(const FindCase& c, std::ostream* out)
{
    *out << c.expression << " " << c.start << ".." << c.end;
}

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, GivesTheFirstRowInRangeOrZero)
{
    SampleList list;
    auto expression = Expression::compile(QString::fromUtf8(GetParam().expression), list.context.columns());
    ASSERT_TRUE(expression.ok());
    EXPECT_EQ(RowSearch::find(expression.value(), list.context, GetParam().start, GetParam().end), GetParam().found);
}

// A start above the end searches backwards: from 4 to 1, "lx = 1" meets row 3 before row 1. Bounds
// may lie outside the list, as 0..99 does on four rows, and 0 means no row matched.
INSTANTIATE_TEST_SUITE_P(Ranges, Find, ::testing::Values(
    FindCase{"lx = 1", 1, 4, 1},
    FindCase{"lx = 1", 2, 4, 3},
    FindCase{"lx = 1", 4, 1, 3},
    FindCase{"lx = 1", 4, 4, 0},
    FindCase{"lx = 9", 1, 4, 0},
    FindCase{"spdm='b002'", 0, 99, 4},
    FindCase{"spdm='A001'", 5, 9, 0},
    FindCase{"Left( Lower( zjm ), 2 ) = \"hw\"", 1, 4, 3},
    FindCase{"isnull(bz)", 4, 1, 2}));

TEST(FindInEmptyList, FindsNothing)
{
    MemoryContext empty({"id"});
    auto expression = Expression::compile(u"id = 1", empty.columns());
    ASSERT_TRUE(expression.ok());
    EXPECT_EQ(RowSearch::find(expression.value(), empty, 1, 1), 0);
}

TEST(PropertyExpression, EvaluatesTheExpressionBehindTheTab)
{
    SampleList list;
    auto arrowX = PropertyExpression::parse(
        u"500\tInteger(describe('spdm.X')) + (Integer(describe('spdm.Width')) - 70)", list.context.columns());
    ASSERT_TRUE(arrowX.ok());
    EXPECT_EQ(arrowX->defaultText(), u"500");
    // The describe answers are 500 and 300, so the result is 500 + (300 - 70) = 730, which differs
    // from the default text 500 in front of the tab.
    EXPECT_TRUE(arrowX->value(list.context, 1) == rt::Value(730));

    auto visible = PropertyExpression::parse(u"1\tif(getrow()=1,0,1)", list.context.columns());
    ASSERT_TRUE(visible.ok());
    EXPECT_TRUE(visible->value(list.context, 1) == rt::Value(0));
    EXPECT_TRUE(visible->value(list.context, 2) == rt::Value(1));
}

TEST(PropertyExpression, IsThePlainValueWithoutATab)
{
    SampleList list;
    auto width = PropertyExpression::parse(u"51", list.context.columns());
    ASSERT_TRUE(width.ok());
    EXPECT_FALSE(width->hasExpression());
    // Without a tab the value stays the text "51"; it is not turned into a number.
    EXPECT_TRUE(width->value(list.context, 3) == rt::Value("51"));
}

TEST(PropertyExpression, RefusesAnUnknownColumnAtItsPlaceInTheAttribute)
{
    SampleList list;
    auto colour = PropertyExpression::parse(u"0\tif(nosuch = 1, 0, 1)", list.context.columns());
    ASSERT_FALSE(colour.ok());
    EXPECT_EQ(colour.error().name, u"nosuch");
    // Positions count from 1 over the whole attribute, default text and tab included: "0", the tab
    // and "if(" take 1 to 5, so the name starts at 6.
    EXPECT_EQ(colour.error().position, 6);
}

} // namespace
} // namespace rt::expr::test
