/*
 * Tests the filter text in both directions, with no window. buildFilterText turns rows into a
 * filter expression and a readable label; readFilterText takes such an expression apart into rows
 * again, and accepts only the exact form the first one writes, down to the spaces around an
 * operator. The two must be changed together: a filter that is written but cannot be read back
 * gives no rows to restore.
 */
#include "common/dialogs/filter/filter_restore.h"
#include "common/dialogs/filter/filter_text.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace common::test {
namespace {

// Makes a row whose heading is the column name in capitals, so that labels and filters can be told
// apart: column a shows as A. The value serves both as the value filtered on and as the value
// shown.
FilterRow row(const char* column, const char* type, const char* comparison, const QString& value,
              const char* logic = "", const char* format = "")
{
    return FilterRow{QString::fromUtf8(column), QString::fromUtf8(type), QString::fromUtf8(format),
                     QString::fromUtf8(column).toUpper(), QString::fromUtf8(comparison), value, value,
                     QString::fromUtf8(logic)};
}

TEST(FilterText, BuildsOneBracketedConditionPerRowJoinedByTheirLogic)
{
    // The logic of a row joins it to the next one. Text is quoted and a decimal is not, and the
    // label has the words of the comparison and of the logic in place of the operators.
    const FilterText text = buildFilterText({row("a", "char(30)", "包含", "abc", " And "), row("b", "decimal(2)", "大于", "100")});
    EXPECT_EQ(text.filter, "(a Like '%abc%') And (b    > 100)");
    EXPECT_EQ(text.label, "A 包含 abc 且 B 大于 100");
}

TEST(FilterText, WritesEachFormOfCondition)
{
    struct Case {
        FilterRow row;
        const char* filter;
    };
    // A tilde escapes quotes and tildes in a quoted text, so it's ~ is written it~'s ~~. In a Like
    // pattern the typed %, _ and backslash get a backslash so that they match themselves; with =
    // they need none. A datetime is compared as yyyy-mm-dd text, and a number with a format as its
    // formatted text; a number without one is trimmed and compared as a number.
    const Case cases[] = {
        {row("col", "char(10)", "等于", "abc"), "(col    = 'abc')"},
        {row("col", "char(10)", "左匹配", "abc"), "(col Like 'abc%')"},
        {row("col", "char(10)", "右匹配", "abc"), "(col Like '%abc')"},
        {row("col", "char(10)", "不等于", "it's ~"), "(col   <> 'it~'s ~~')"},
        {row("col", "char(10)", "包含", "5%_\\"), "(col Like '%5\\%\\_\\\\%')"},
        {row("col", "char(10)", "等于", ""), "(col    = '')"},
        {row("d", "datetime", "等于", "2021-03-15"), "(String(d,'yyyy-mm-dd')    = '2021-03-15')"},
        {row("n", "decimal(2)", "小于等于", "5", "", "0.00"), "(String(n,'0.00')   <= '5')"},
        {row("n", "long", "大于等于", " 7 "), "(n   >= 7)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildFilterText({c.row}).filter, QString::fromUtf8(c.filter)) << c.filter;
}

TEST(FilterText, SkipsRowsThatCannotJoinAndDropsATrailingLogic)
{
    // The third row has no column and is left out as well, so the And of the first row joins it
    // directly to c.
    const FilterText text = buildFilterText({row("a", "char(1)", "等于", "x", " And "), row("b", "char(1)", "等于", "y"),
                                             row("", "char(1)", "等于", "z", "  Or "), row("c", "char(1)", "等于", "w", "  Or ")});
    // b has no logic and is not last; the last row keeps only its condition.
    EXPECT_EQ(text.filter, "(a    = 'x') And (c    = 'w')");
    EXPECT_EQ(text.label, "A 等于 x 且 C 等于 w");
    EXPECT_TRUE(buildFilterText({}).filter.isEmpty());
    EXPECT_TRUE(buildFilterText({row("", "char(1)", "等于", "x")}).label.isEmpty());
}

// A value never typed is null in its row, which empties the whole filter; a heading or a
// shown value missing empties the whole label. A value typed and cleared is compared with.
TEST(FilterText, ARowTakingPartWithoutAValueEmptiesTheWholeFilter)
{
    // row() always sets both values, and a null QString there still counts as a value typed and
    // cleared. Only the reset makes the value one that was never typed.
    FilterRow noValue = row("b", "char(1)", "等于", QString());
    noValue.filterValue.reset();
    noValue.shownValue.reset();
    FilterRow noNumber = row("n", "long", "等于", QString(), " And ");
    // Only the value filtered on is taken away here; the shown value stays. So the filter is
    // emptied while the label is still built, with nothing after its comparison.
    noNumber.filterValue.reset();
    FilterRow noHeading = row("c", "char(1)", "等于", "z");
    noHeading.heading.reset();
    const struct {
        const char* name;
        std::vector<FilterRow> rows;
        const char* filter;
        const char* label;
    } cases[] = {
        {"the last row without value", {row("a", "char(1)", "等于", "x", " And "), noValue}, "", ""},
        {"a number row without value, shown", {noNumber, row("a", "char(1)", "等于", "x")}, "", "N 等于  且 A 等于 x"},
        {"a row without heading", {row("a", "char(1)", "等于", "x", "  Or "), noHeading}, "(a    = 'x')  Or (c    = 'z')", ""},
        {"a value typed and cleared", {row("a", "char(1)", "等于", "")}, "(a    = '')", "A 等于 "},
    };
    for (const auto& c : cases) {
        const FilterText text = buildFilterText(c.rows);
        EXPECT_EQ(text.filter, QString::fromUtf8(c.filter)) << c.name;
        EXPECT_EQ(text.label, QString::fromUtf8(c.label)) << c.name;
        // A missing value is not an invalid one: it empties the filter without naming a row to
        // refuse.
        EXPECT_EQ(text.invalidRow, 0) << c.name;
    }
}

TEST(FilterText, ANumberColumnRefusesAValueThatIsNoNumber)
{
    // A number is written into the filter without quotes, so a text let through would become part
    // of the expression. The empty value is present here, not missing, and is therefore refused
    // too.
    for (const QString& value : {QString(), QStringLiteral("1) Or (1 = 1"), QStringLiteral("abc")}) {
        const FilterText text = buildFilterText({row("a", "char(1)", "等于", "x", " And "), row("n", "long", "等于", value)});
        // Rows count from 1 here, so 2 is the second row given; 0 means that none was refused.
        EXPECT_EQ(text.invalidRow, 2) << value.toStdString();
        EXPECT_TRUE(text.filter.isEmpty());
    }
}

TEST(FilterText, TranslatesComparisonsBothWays)
{
    // A label is trimmed before it is looked up, but an operator must match to the space: only >
    // with four spaces before it and one after is known as 大于.
    EXPECT_EQ(comparisonOperator(" 大于 "), "    > ");
    EXPECT_EQ(comparisonOperator("包含"), " LRLike ");
    EXPECT_TRUE(comparisonOperator("like").isEmpty());
    EXPECT_EQ(comparisonLabel("    > "), "大于");
    EXPECT_TRUE(comparisonLabel(">").isEmpty());
    EXPECT_TRUE(comparisonLabel("  > ").isEmpty());
    EXPECT_TRUE(comparisonLabel(" Like ").isEmpty());
}

TEST(FilterRestore, ReadsBackWhatTheBuildWrites)
{
    // The values hold what the filter text itself is made of: quotes, tildes, brackets, joining
    // words and wildcards. A reader that split at the first bracket or And would break on them.
    const QStringList values{"abc", "it's", "50%", "%", "a) And (b", "x  Or y", "~", "\\", "5%_\\", "\"q\"", ""};
    for (const char* comparison : {"等于", "不等于", "左匹配", "右匹配", "包含"}) {
        for (const QString& value : values) {
            // The second row shows that reading goes on at the right place after the first value,
            // whatever that value holds.
            const std::vector<FilterRow> rows{row("a", "char(10)", comparison, value, "  Or "),
                                              row("d", "date", "大于", "2021-03-15")};
            const QString filter = buildFilterText(rows).filter;
            const auto read = readFilterText(filter);
            ASSERT_TRUE(read) << filter.toStdString();
            ASSERT_EQ(read->size(), 2u) << filter.toStdString();
            EXPECT_EQ((*read)[0].column, "a");
            // An empty value under 左匹配 or 右匹配 leaves the bare pattern %, which no longer tells the
            // side it came from. It is read back as 包含, which matches the same rows.
            const bool anyText = value.isEmpty() && QString::fromUtf8(comparison).contains(u"匹配");
            EXPECT_EQ((*read)[0].comparison, anyText ? QStringLiteral("包含") : QString::fromUtf8(comparison))
                << filter.toStdString();
            EXPECT_EQ((*read)[0].value, value) << filter.toStdString();
            EXPECT_EQ((*read)[0].logic, "  Or ");
            EXPECT_EQ((*read)[1].column, "d");
            EXPECT_EQ((*read)[1].comparison, "大于");
            EXPECT_EQ((*read)[1].value, "2021-03-15");
            EXPECT_TRUE((*read)[1].logic.isEmpty());
        }
    }
    // The String() wrapper of a formatted column is taken off again, leaving the column p and its
    // formatted value 5.00.
    const auto number = readFilterText(u"(n    > 5) And (String(p,'0.00')    = '5.00')");
    ASSERT_TRUE(number);
    EXPECT_EQ((*number)[0].value, "5");
    EXPECT_EQ((*number)[1].column, "p");
    EXPECT_EQ((*number)[1].value, "5.00");
}

TEST(FilterRestore, RefusesTextOfAnotherForm)
{
    // In order: no brackets, one space where the operator has four, a small "and", a join with
    // nothing after it, a function around the column, a Like without %, a wildcard not escaped
    // inside the value, and a text that never ends.
    for (const char* filter : {"a = 'x'", "(a = 'x')", "(a    = 'x') and (b    = 'y')", "(a    = 'x') And ",
                               "(lower(a) Like '%x%')", "(a Like 'x')", "(a Like '%x_y%')", "(a    = 'x"})
        EXPECT_FALSE(readFilterText(QString::fromUtf8(filter))) << filter;
    // No text at all is a valid filter of no rows, not a refused one.
    EXPECT_TRUE(readFilterText(u"")->empty());
}

} // namespace
} // namespace common::test
