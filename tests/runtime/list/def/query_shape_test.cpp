/*
 * Checks how QueryShape::read breaks a SELECT into its result items and its placeholders without
 * running it. The variant it returns holds the shape at index 0 or a readable reason at index 1,
 * so the tests look at the index before taking either side.
 */
#include "list/def/query_shape.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list {
namespace {

TEST(QueryShapes, ReadItemsColumnsAliasesAndArguments)
{
    auto read = QueryShape::read(u"SELECT ywdjmx.id, ywdjmx.djhm, spxx.spmc,\n"
                                 u"       0 AS sfyz, sum(a.b) total, 'x, :no' lit, (select max(c) from t) sub,\n"
                                 u"       \"odd\".\"name\"  -- ignored, :neither\n"
                                 u"  FROM ywdjmx LEFT OUTER JOIN spxx ON ywdjmx.spdm = spxx.spdm\n"
                                 u" WHERE ywdjmx.djhm = :ysdh and rq >= :rq or djhm = :ysdh\n"
                                 u" group by 1");
    ASSERT_EQ(read.index(), 0u) << std::get<1>(read).toStdString();
    const QueryShape& shape = std::get<0>(read);
    // The comma inside 'x, :no' does not split an item, and the "from" of the nested select does
    // not end the list.
    ASSERT_EQ(shape.items.size(), 8u);
    EXPECT_EQ(shape.items[0].column, "ywdjmx.id");
    EXPECT_EQ(shape.items[2].column, "spxx.spmc");
    // Only a plain column reference fills column; a literal, a call or a subquery leaves it empty.
    EXPECT_EQ(shape.items[3].column, "");
    EXPECT_EQ(shape.items[3].alias, "sfyz");
    EXPECT_EQ(shape.items[4].text, "sum(a.b)");
    EXPECT_EQ(shape.items[4].alias, "total");
    EXPECT_EQ(shape.items[5].column, "");
    EXPECT_EQ(shape.items[6].column, "");
    // The quotes are taken off each part and the dot between them is kept.
    EXPECT_EQ(shape.items[7].column, "odd.name");
    // Placeholders come in order of first use and once each, though :ysdh occurs twice; :no in a
    // literal and :neither in a comment do not count.
    EXPECT_EQ(shape.placeholders, QStringList({"ysdh", "rq"}));
}

TEST(QueryShapes, DistinctAndNoFrom)
{
    auto read = QueryShape::read(u"select distinct a, b from t");
    ASSERT_EQ(read.index(), 0u);
    EXPECT_EQ(std::get<0>(read).items.size(), 2u);
    // A closing semicolon is accepted; only a further statement after it is refused.
    read = QueryShape::read(u"SELECT 1, 'a';");
    ASSERT_EQ(read.index(), 0u);
    EXPECT_EQ(std::get<0>(read).items.size(), 2u);
}

TEST(QueryShapes, RefuseWhatCouldNeverRun)
{
    // The second text is a fragment that the reason has to contain, not the whole message.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "empty"},
        {"UPDATE t SET a = 1", "not a SELECT"},
        {"SELECT a, b FROM t WHERE a = 'x", "quote"},
        {"SELECT a /* b FROM t", "comment"},
        {"SELECT (a, b FROM t", "parenthesis"},
        {"SELECT a) FROM t", "parenthesis"},
        {"SELECT * FROM t", "select *"},
        {"SELECT t.* FROM t", "table.*"},
        {"SELECT a,, b FROM t", "empty"},
        {"SELECT a FROM t WHERE b = ?", "'?'"},
        {"SELECT a FROM t; DELETE FROM t", "more than one"},
    };
    for (const auto& [sql, reason] : cases) {
        auto read = QueryShape::read(sql);
        ASSERT_EQ(read.index(), 1u) << sql.toStdString();
        EXPECT_TRUE(std::get<1>(read).contains(reason)) << sql.toStdString() << ": " << std::get<1>(read).toStdString();
    }
}

} // namespace
} // namespace rt::list
