/*
 * Checks what buildQueryCondition makes of condition rows, with no dialog and no database. A row
 * holds relation, field, comparison and value; the rows go in together with a function that
 * qualifies column names, and the tests read back the condition text, the values bound by name, or
 * the refusal. The first letter of a field decides how its value is read, and the names cond_1,
 * cond_2 and so on count the terms that take part. A refusal and a condition exclude each other: a
 * refused text counts as empty.
 */
#include "common/dialogs/condition/query_condition_text.h"

#include "value/decimal.h"

#include <gtest/gtest.h>

namespace common::test {
namespace {

// One prefix for every column, so the expected texts also show that the type letter is cut off
// before the name is qualified: cspdm reaches this function as spdm and comes back as xs.spdm.
QString qualified(const QString& column)
{
    return QStringLiteral("xs.") + column;
}

QString value(const QueryConditionText& text, const char* name)
{
    // A name with nothing bound to it gives a marker text, so the comparison fails readably
    // instead of following a null pointer.
    const rt::Value* bound = text.query.values.named(QString::fromLatin1(name));
    return bound ? bound->toString() : QStringLiteral("<unbound>");
}

TEST(QueryConditionText, JoinsTheTermsOfTheRowsThatTakePartWithTheirValuesBound)
{
    // A t field is compared as text in the form yyyy/mm/dd, so its value has to be padded to
    // match: 2014-4-1 is bound as 2014/04/01.
    const QueryConditionText text = buildQueryCondition(
        {{"and", "cspdm", "like", "A1"}, {"and", "nje", ">", "100"}, {"or", "trq", ">=", "2014-4-1"}}, qualified);
    ASSERT_TRUE(text.refusal.isEmpty());
    EXPECT_EQ(text.query.condition, "xs.spdm LIKE :cond_1 AND xs.je>:cond_2 OR "
                                    "Convert(char(10),xs.rq,111)>=:cond_3");
    EXPECT_EQ(value(text, "cond_1"), "%A1%");
    EXPECT_EQ(text.query.values.named(u"cond_2")->toDecimal(), rt::Decimal(100));
    EXPECT_EQ(value(text, "cond_3"), "2014/04/01");
}

TEST(QueryConditionText, ReadsEachRowByItsTypeLetter)
{
    struct Case {
        ConditionRow row;
        const char* condition;
        rt::Value bound;
    };
    // Only the c field is wrapped in % for like, and the %, _ and backslash in it stay as typed. A
    // number that cannot be read is bound as 0, and so is 5 under like. An empty text value still
    // makes a term.
    const Case cases[] = {
        {{"", "cspdm", "=", "O'Neil"}, "xs.spdm=:cond_1", rt::Value("O'Neil")},
        {{"", "cspdm", "=", ""}, "xs.spdm=:cond_1", rt::Value("")},
        {{"", "cspdm", "like", "5%_\\"}, "xs.spdm LIKE :cond_1", rt::Value("%5%_\\%")},
        {{"", "nje", "<>", "abc"}, "xs.je<>:cond_1", rt::Value(rt::Decimal(0))},
        {{"", "nje", "like", "5"}, "xs.je LIKE :cond_1", rt::Value(rt::Decimal(0))},
        {{"", "djhrq", "=", "2014/4/1"}, "xs.jhrq=:cond_1", rt::Value(QDate(2014, 4, 1))},
        {{"", "isj", "<", "8:30"}, "xs.sj<:cond_1", rt::Value(QTime(8, 30))},
    };
    for (const Case& c : cases) {
        const QueryConditionText text = buildQueryCondition({c.row}, qualified);
        EXPECT_EQ(text.query.condition, QString::fromUtf8(c.condition)) << c.row.field.toStdString();
        const rt::Value* bound = text.query.values.named(u"cond_1");
        ASSERT_NE(bound, nullptr);
        EXPECT_TRUE(*bound == c.bound) << c.row.value.toStdString() << " bound " << bound->toString().toStdString();
    }
}

TEST(QueryConditionText, RowsWithoutFieldOrComparisonAreLeftOutAndTheFirstTermStandsAlone)
{
    // The bound names count the terms kept, not the rows given: B2 stands in the third row and is
    // cond_1.
    const QueryConditionText text = buildQueryCondition(
        {{"", "", "=", "x"}, {"and", "cspdm", "", "x"}, {"or", "cspdm", "=", "B2"}, {"", "nje", ">", "5"},
         {"", "", "", ""}},
        qualified);
    // The third row's "or" is dropped; the fourth joins with "and" although its relation is empty.
    EXPECT_EQ(text.query.condition, "xs.spdm=:cond_1 AND xs.je>:cond_2");
    EXPECT_TRUE(buildQueryCondition({{"", "", "", ""}, {"and", "", "", ""}}, qualified).isEmpty());
}

TEST(QueryConditionText, ABadDateOrTimeRefusesTheWholeCondition)
{
    struct Case {
        ConditionRow row;
        const char* refusal;
    };
    // An empty date is refused although an empty text is a value. The third row holds a real date
    // and is refused for its like.
    const Case cases[] = {
        {{"", "trq", "=", "2014-13-1"}, "日期格式不对！"},
        {{"", "djhrq", "=", ""}, "日期格式不对！"},
        {{"", "djhrq", "like", "2014-4-1"}, "日期格式不对！"},
        {{"", "isj", "=", "25:00"}, "时间格式不对！"},
    };
    for (const Case& c : cases) {
        const QueryConditionText text = buildQueryCondition({{"", "cspdm", "=", "A1"}, c.row}, qualified);
        EXPECT_EQ(text.refusal, QString::fromUtf8(c.refusal)) << c.row.value.toStdString();
        EXPECT_TRUE(text.isEmpty()) << "the rows before the refused one narrow nothing";
    }
}

} // namespace
} // namespace common::test
