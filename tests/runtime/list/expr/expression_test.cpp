/*
 * Evaluates expressions against a small sample list of four rows and compares the results with
 * fixed values. Most cases are table rows run by one parameterised test, which compiles the text,
 * evaluates it for a row counted from 1 and checks kind and value. Null runs through all groups:
 * arithmetic and joining pass it on, comparisons turn it into false and aggregates skip it. The
 * plain tests that follow change the list, the registry or the time zone between steps, which a
 * table of single evaluations can't show.
 */
#include "list/expr/expression.h"

#include "sample_list.h"

#include "../../value/time_zone_guard.h"

#include <gtest/gtest.h>

namespace rt::expr::test {
namespace {

struct EvalCase {
    const char* expression;
    int row;
    rt::Value expected;
};

// The row is printed too, because the same expression often appears with several rows.
void PrintTo(const EvalCase& c, std::ostream* out)
{
    *out << c.expression << " @" << c.row;
}

class ExpressionEvaluation : public ::testing::TestWithParam<EvalCase> {};

TEST_P(ExpressionEvaluation, GivesTheExpectedValue)
{
    const EvalCase& c = GetParam();
    // Built anew for each case, so no case depends on what another left behind.
    SampleList list;
    auto expression = Expression::compile(QString::fromUtf8(c.expression), list.context.columns(), &list.functions);
    ASSERT_TRUE(expression.ok()) << expression.error().toString().toStdString();
    const rt::Value actual = expression->evaluate(list.context, c.row);
    // Checked apart from the value, so that a whole number where a decimal is due, or the reverse,
    // shows up: 6 * 7 stays whole while 5 / 2 gives a decimal.
    EXPECT_EQ(actual.kind(), c.expected.kind()) << "value " << actual.toString().toStdString();
    EXPECT_TRUE(actual == c.expected)
        << "got " << actual.toString().toStdString() << ", want " << c.expected.toString().toStdString();
}

// Has to equal the date that the sample list's context reports for today() and now(); the real
// clock plays no part.
const QDate kToday(2024, 5, 6);

// Row 1: A001 诺基亚手机 sl 2.5 dj 100.00 lx 1 rq 2021-03-15 bz "备注~1" NJYSJ
// Row 2: A002 摩托罗拉   sl 1   dj 1999.99 lx 2 rq 2021-03-16 bz null    MTLL
// Row 3: B001 华为       sl null dj 0.5   lx 1 rq null       bz "50%"   HW
// Row 4: b002 Apple iPhone sl 3 dj 10     lx 3 rq 2020-12-31 bz it's "x" apple
INSTANTIATE_TEST_SUITE_P(Arithmetic, ExpressionEvaluation, ::testing::Values(
    EvalCase{"1 + 2", 1, 3},
    EvalCase{"7 - 10", 1, -3},
    EvalCase{"6 * 7", 1, 42},
    EvalCase{"5 / 2", 1, dec("2.5")},
    EvalCase{"2 + 3 * 4", 1, 14},
    EvalCase{"(2 + 3) * 4", 1, 20},
    EvalCase{"0.1 + 0.2", 1, dec("0.3")},
    EvalCase{"sl * dj", 1, dec("250")},
    EvalCase{"-sl", 1, dec("-2.5")},
    EvalCase{"- -3", 1, 3},
    EvalCase{"+4", 1, 4},
    EvalCase{"9223372036854775807 + 1", 1, dec("9223372036854775808")},
    EvalCase{"10 / 0", 1, {}},
    EvalCase{"sl + 1", 3, {}},
    EvalCase{"-sl", 3, {}},
    EvalCase{"'a' - 1", 1, {}},
    EvalCase{"1e3 + 1", 1, dec("1001")},
    EvalCase{".5 * 2", 1, dec("1")}));

// With text on one side, + joins and writes numbers plainly, and a null operand makes the result
// null. A quote is escaped by doubling it or by a tilde; a tilde before a character that needs no
// escape stays, as in '50~%'. Escapes count only in literals, so the tilde in the data of bz is
// left alone.
INSTANTIATE_TEST_SUITE_P(Strings, ExpressionEvaluation, ::testing::Values(
    EvalCase{"'Page ' + page() + ' of ' + pageCount()", 3, "Page 2 of 2"},
    EvalCase{"'第 ' + page() + '张  共 ' + pageCount()+'张'", 1, "第 1张  共 2张"},
    EvalCase{"spdm + '-' + lx", 1, "A001-1"},
    EvalCase{"sl + '件'", 1, "2.5件"},
    EvalCase{"bz + 'x'", 2, {}},
    EvalCase{"'It''s'", 1, "It's"},
    EvalCase{"\"say \"\"hi\"\"\"", 1, "say \"hi\""},
    EvalCase{"'a~'b'", 1, "a'b"},
    EvalCase{"\"say ~\"hi~\"\"", 1, "say \"hi\""},
    EvalCase{"'~~'", 1, "~"},
    EvalCase{"'a~tb'", 1, "a\tb"},
    EvalCase{"'50~%'", 1, "50~%"},
    EvalCase{"'it\"s'", 1, "it\"s"},
    EvalCase{"bz", 1, "备注~1"}));

// A comparison with null is false for = and for <> alike, so not (bz = 'x') is true in row 2 where
// bz <> 'x' is false. Text compares by character code with case: 'B001' comes before 'b'. A number
// equals text that reads as the same number, so lx = '1' holds.
INSTANTIATE_TEST_SUITE_P(Comparisons, ExpressionEvaluation, ::testing::Values(
    EvalCase{"lx = 1", 1, true},
    EvalCase{"lx <> 1", 1, false},
    EvalCase{"lx != 2", 1, true},
    EvalCase{"dj > 100", 1, false},
    EvalCase{"dj >= 100", 1, true},
    EvalCase{"sl < 3", 1, true},
    EvalCase{"sl <= 2.5", 1, true},
    EvalCase{"spdm = 'A001'", 1, true},
    EvalCase{"spdm = 'a001'", 1, false},
    EvalCase{"spxx_spmc > '摩托罗拉'", 1, true},
    EvalCase{"spdm < 'b'", 3, true},
    EvalCase{"bz = 'x'", 2, false},
    EvalCase{"bz <> 'x'", 2, false},
    EvalCase{"not (bz = 'x')", 2, true},
    EvalCase{"sl > 0", 3, false},
    EvalCase{"sl <= 0", 3, false},
    EvalCase{"rq = '2021-03-15'", 1, true},
    EvalCase{"rq > date('2021-01-01')", 1, true},
    EvalCase{"rq < now()", 1, true},
    EvalCase{"lx = '1'", 1, true},
    EvalCase{"spdm = 1", 1, false},
    EvalCase{"isnull(bz) = true", 2, true}));

// and binds tighter than or: in row 1, lx = 1 or (lx = 2 and sl > 100) is true, while grouping
// from the left would test 2.5 > 100 last and give false. Keywords and column names work in any
// case.
INSTANTIATE_TEST_SUITE_P(Logic, ExpressionEvaluation, ::testing::Values(
    EvalCase{"lx = 1 and sl > 2", 1, true},
    EvalCase{"lx = 2 or sl > 2", 1, true},
    EvalCase{"LX = 1 AND NOT sl > 3", 1, true},
    EvalCase{"lx=1 Or lx=2", 2, true},
    EvalCase{"lx = 1 or lx = 2 and sl > 100", 1, true},
    EvalCase{"not lx = 1", 1, false},
    EvalCase{"not not true", 1, true},
    EvalCase{"false or bz = 'x'", 2, false},
    EvalCase{"sl > 0 or lx = 1", 3, true}));

// The underscore stands for exactly one character, so 'A0_' misses the four characters of A001. A
// backslash makes the next sign literal: '5_\%' fits 50%, whereas '5\_%' asks for a real
// underscore after the 5. Null matches no pattern, not even a lone percent sign.
INSTANTIATE_TEST_SUITE_P(Like, ExpressionEvaluation, ::testing::Values(
    EvalCase{"spxx_spmc like '%基亚%'", 1, true},
    EvalCase{"spdm like 'A0__'", 1, true},
    EvalCase{"spdm like 'A0_'", 1, false},
    EvalCase{"spdm like 'a%'", 1, false},
    EvalCase{"Lower( spdm ) like  \"%a0%\"", 1, true},
    EvalCase{"lower(spxx_spmc) like '%iphone'", 4, true},
    EvalCase{"bz like '%'", 2, false},
    EvalCase{"bz like '50\\%'", 3, true},
    EvalCase{"bz like '5_\\%'", 3, true},
    EvalCase{"bz like '5\\_%'", 3, false},
    EvalCase{"spdm like zjm", 1, false},
    EvalCase{"spdm Like 'A%' And dj > 100", 2, true}));

// rgb gives red + 256 * green + 65536 * blue, so rgb(255,251,240) is 255 + 64256 + 15728640 =
// 15793151. Parts are held to 0..255, which turns rgb(300,-1,0) into 255. A null condition takes
// the else branch. With two rows a page, row 3 gives 3 / 2 = 1.5, rounded up to page 2.
INSTANTIATE_TEST_SUITE_P(RowsPagesAndColours, ExpressionEvaluation, ::testing::Values(
    EvalCase{"if(lx=1,0,1)", 1, 0},
    EvalCase{"if(lx=1,0,1)", 2, 1},
    EvalCase{"if(bz = 'x', 1, 2)", 2, 2},
    EvalCase{"if(getrow()=currentrow(),rgb(0,255,255),15793151)", 1, 16776960},
    EvalCase{"if(getrow()=currentRow(),rgb(0,255,255),15793151)", 2, 15793151},
    EvalCase{"rgb(255,251,240)", 1, 15793151},
    EvalCase{"rgb(300,-1,0)", 1, 255},
    EvalCase{"getrow()", 3, 3},
    EvalCase{"currentrow()", 3, 1},
    EvalCase{"ceiling(getrow()/f_printrow())", 2, dec("1")},
    EvalCase{"ceiling(getrow()/f_printrow())", 3, dec("2")},
    EvalCase{"ceiling(2)", 1, 2},
    EvalCase{"ceiling(-1.5)", 1, dec("-1")},
    EvalCase{"page()", 3, 2},
    EvalCase{"pageCount()", 1, 2},
    EvalCase{"today()", 1, kToday},
    EvalCase{"now()", 1, QDateTime(kToday, QTime(7, 8, 9))}));

// Row 3 has no sl, so it is skipped: 2.5 + 1 + 3 = 6.5 and the count is 3. The argument is
// evaluated for each row with getrow() following along: if(getrow()=2, lx, sl) adds 2.5 + 2 + 3 =
// 7.5. The group is that of the evaluated row, 3.5 for row 1 and 3 for row 4. A sum over group 2
// or crosstab is null here, not zero.
INSTANTIATE_TEST_SUITE_P(Aggregates, ExpressionEvaluation, ::testing::Values(
    EvalCase{"sum(  sl  for all )", 1, dec("6.5")},
    EvalCase{"sum(sl)", 4, dec("6.5")},
    EvalCase{"count(sl for all)", 1, 3},
    EvalCase{"count(bz for all)", 1, 3},
    EvalCase{"avg(lx for all)", 1, dec("1.75")},
    EvalCase{"avg(dj for all)", 1, dec("527.6225")},
    EvalCase{"sum(if(getrow()=2, lx, sl) for all)", 1, dec("7.5")},
    EvalCase{"sum(if(getrow()=1, lx, dj) for all)", 1, dec("2011.49")},
    EvalCase{"max(dj for all)", 1, dec("1999.99")},
    EvalCase{"min(spdm for all)", 1, "A001"},
    EvalCase{"max(spdm for all)", 1, "b002"},
    EvalCase{"min(rq for all)", 1, QDate(2020, 12, 31)},
    EvalCase{"sum(  sl  for group 1 )", 1, dec("3.5")},
    EvalCase{"sum(  sl  for group 1 )", 4, dec("3")},
    EvalCase{"sum(sl for group 2)", 1, {}},
    EvalCase{"abs(sum(  (sl  -  dj)  for all ))", 1, dec("2103.49")},
    EvalCase{"sum(sl for all) - sum(sl for group 1)", 1, dec("3")},
    EvalCase{"sum(sl for crosstab)", 1, {}},
    EvalCase{"crosstabsum(1)", 1, {}},
    EvalCase{"uf_money2string( sum(dj for all) )", 1, "大写2110.49"}));

// Lengths and positions count a Chinese character as two, so the five characters of row 1's name
// have length 10 and 亚 starts at 5. A cut through the middle of a character drops it whole:
// left(..., 3) gives one character, not one and a half.
INSTANTIATE_TEST_SUITE_P(TextFunctions, ExpressionEvaluation, ::testing::Values(
    EvalCase{"abs(-3)", 1, 3},
    EvalCase{"abs(-2.5)", 1, dec("2.5")},
    EvalCase{"space(3)", 1, "   "},
    EvalCase{"space(-1)", 1, ""},
    EvalCase{"lower('AbC')", 1, "abc"},
    EvalCase{"upper(zjm)", 4, "APPLE"},
    EvalCase{"left(spxx_spmc, 4)", 1, "诺基"},
    EvalCase{"left(spxx_spmc, 3)", 1, "诺"},
    EvalCase{"right(spxx_spmc, 4)", 1, "手机"},
    EvalCase{"mid(spxx_spmc, 3, 4)", 1, "基亚"},
    EvalCase{"mid(spxx_spmc, 5)", 1, "亚手机"},
    EvalCase{"len(spxx_spmc)", 1, 10},
    EvalCase{"len('')", 1, 0},
    EvalCase{"Left( Lower( zjm ), 2 ) = \"nj\"", 1, true},
    EvalCase{"trim('  a b  ')", 1, "a b"},
    EvalCase{"pos(spdm, '0')", 1, 2},
    EvalCase{"pos(spxx_spmc, '亚', 1)", 1, 5},
    EvalCase{"lower(bz)", 2, {}},
    EvalCase{"left(bz, 2)", 2, {}}));

// integer() keeps 16 bits and wraps, so 40000 becomes 40000 - 65536 = -25536, while long() holds
// 70000. Text that is no number gives 0, but text or parts that form no date give null. The format
// '#.00' writes no zero before the point.
INSTANTIATE_TEST_SUITE_P(Conversions, ExpressionEvaluation, ::testing::Values(
    EvalCase{"string(dj, '#,##0.00')", 2, "1,999.99"},
    EvalCase{"String(rq,'yyyy-mm-dd')", 1, "2021-03-15"},
    EvalCase{"string(rq, 'yyyymmdd')", 1, "20210315"},
    EvalCase{"string(0.5, '#.00')", 1, ".50"},
    EvalCase{"string(sl)", 1, "2.5"},
    EvalCase{"string(bz, 'yyyy')", 2, {}},
    EvalCase{"integer('12')", 1, 12},
    EvalCase{"integer(3.7)", 1, 3},
    EvalCase{"integer('40000')", 1, -25536},
    EvalCase{"long('70000')", 1, 70000},
    EvalCase{"dec('12.50')", 1, dec("12.5")},
    EvalCase{"number('abc')", 1, dec("0")},
    EvalCase{"date('2021-03-15')", 1, QDate(2021, 3, 15)},
    EvalCase{"date(2021, 2, 28)", 1, QDate(2021, 2, 28)},
    EvalCase{"date(2021, 2, 30)", 1, {}},
    EvalCase{"date('不是日期')", 1, {}},
    EvalCase{"isnull(bz)", 2, true},
    EvalCase{"isnull(bz)", 1, false},
    EvalCase{"isnull(sl + 1)", 3, true}));

// describe() returns text, hence the Integer() calls: 500 + (300 - 70) = 730. A value without a
// display text is shown as itself, like 3 in row 4. evaluate() works on the row it is given, and
// row 9 of a four-row list gives null. #3 means sl, and spxx.spmc finds the column spxx_spmc.
INSTANTIATE_TEST_SUITE_P(ListFunctions, ExpressionEvaluation, ::testing::Values(
    EvalCase{"describe('spdm.X')", 1, "500"},
    EvalCase{"describe('nosuch.x')", 1, "!"},
    EvalCase{"Integer(describe('spdm.X')) + (Integer(describe('spdm.Width')) - 70)", 1, 730},
    EvalCase{"lookupdisplay(lx)", 1, "销售"},
    EvalCase{"LookUpDisplay(lx)", 4, "3"},
    EvalCase{"evaluate('spdm', 2)", 1, "A002"},
    EvalCase{"Evaluate('LookUpDisplay(lx)', 2)", 1, "退货"},
    EvalCase{"evaluate('spdm', getrow() + 1)", 3, "b002"},
    EvalCase{"evaluate('sl * 2', 9)", 1, {}},
    EvalCase{"evaluate(bz, 1)", 1, {}},
    EvalCase{"f_printrow()", 1, 2},
    EvalCase{"uf_money2string( dj )", 1, "大写100.00"},
    EvalCase{"UF_MONEY2STRING(bz)", 2, ""},
    EvalCase{"#1", 1, "A001"},
    EvalCase{"#3 * 2", 1, dec("5")},
    EvalCase{"SPDM", 2, "A002"},
    EvalCase{"spxx.spmc", 3, "华为"}));

TEST(ExpressionAggregates, FollowChangedValues)
{
    SampleList list;
    auto total = Expression::compile(u"sum(sl for all)", list.context.columns());
    auto prices = Expression::compile(u"sum(dj for all)", list.context.columns());
    ASSERT_TRUE(total.ok() && prices.ok());
    EXPECT_TRUE(total->evaluate(list.context, 1) == dec("6.5"));
    // Two totals on one context must be kept apart, even if results are remembered between calls.
    EXPECT_TRUE(prices->evaluate(list.context, 1) == dec("2110.49"));
    // Sets sl in row 3, which is column #3 but index 2, from null to 10. The total has to grow
    // from 6.5 to 16.5, so a remembered sum may not outlive the change.
    list.context.setValue(3, 2, dec("10"));
    EXPECT_TRUE(total->evaluate(list.context, 1) == dec("16.5"));
}

TEST(ExpressionGlobalFunctions, UseTheBodyRegisteredLast)
{
    SampleList list;
    auto rows = Expression::compile(u"f_printrow() * 10", list.context.columns(), &list.functions);
    ASSERT_TRUE(rows.ok());
    EXPECT_TRUE(rows->evaluate(list.context, 1) == rt::Value(20));
    // Replaces the function under a name that differs only in case. The expression is not compiled
    // again, so it has to take the body at evaluation: 2 * 10 before, 5 * 10 after.
    ASSERT_TRUE(list.functions.add("F_PRINTROW", 0, 0, [](std::span<const rt::Value>) { return rt::Value(5); }));
    EXPECT_TRUE(rows->evaluate(list.context, 1) == rt::Value(50));
}

TEST(ExpressionGlobalFunctions, RefuseBuiltinNamesAndEmptyBodies)
{
    FunctionRegistry registry;
    // Built-in names are taken in any case, so a definition's sum can't be replaced by a
    // registered function.
    EXPECT_FALSE(registry.add("Sum", 1, 1, [](std::span<const rt::Value>) { return rt::Value(); }));
    EXPECT_FALSE(registry.add("f_x", 0, 0, {}));
    // The least number of arguments may not exceed the greatest.
    EXPECT_FALSE(registry.add("f_x", 2, 1, [](std::span<const rt::Value>) { return rt::Value(); }));
    // A refused add must leave no half-made entry behind.
    EXPECT_EQ(registry.find(u"f_x"), nullptr);
}

TEST(ExpressionFilterTest, TreatsNullAndFalseAsFailing)
{
    SampleList list;
    auto byNote = Expression::compile(u"bz", list.context.columns());
    auto byQuantity = Expression::compile(u"sl", list.context.columns());
    ASSERT_TRUE(byNote.ok() && byQuantity.ok());
    EXPECT_FALSE(byNote->isTrue(list.context, 2));
    // Any value other than zero passes, here 2.5; the null in row 3 does not.
    EXPECT_TRUE(byQuantity->isTrue(list.context, 1));
    EXPECT_FALSE(byQuantity->isTrue(list.context, 3));
}

TEST(ExpressionComparisons, DateTextsCompareWithoutTheLocalClock)
{
    // São Paulo's clocks went from 23:59:59 on 2018-11-03 straight to 01:00 on 2018-11-04.
    const TimeZoneGuard zone("America/Sao_Paulo");
    // Without the zone's data there would be no skipped midnight, and the checks below would pass
    // without testing anything.
    if (!localClockSkipsMidnight(QDate(2018, 11, 4)))
        GTEST_SKIP() << "no zone data for America/Sao_Paulo";
    SampleList list;
    // On 4 November midnight does not exist in this zone, so turning the date into local time
    // would shift it to 01:00 and could upset the equality. The text stands on either side, as
    // both orders need the conversion.
    for (const char* source : {"date(2018, 11, 4) > '2018-11-03'", "date(2018, 11, 4) = '2018-11-04'",
                               "'2018-11-04' < date(2018, 11, 5)"}) {
        auto expression = Expression::compile(QString::fromUtf8(source), list.context.columns());
        ASSERT_TRUE(expression.ok()) << source;
        EXPECT_TRUE(expression->evaluate(list.context, 1) == rt::Value(true)) << source;
    }
}

} // namespace
} // namespace rt::expr::test
