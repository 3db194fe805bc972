/*
 * Exercises two readers of a data source's text. withCondition splices one more condition into the
 * outermost query of a SELECT, and gives back an empty optional with an error text when it can't.
 * ProcedureSource::read takes a procedure call apart and returns a variant: the parsed call at
 * index 0, or the reason for refusal at index 1. The rewritten queries are compared character by
 * character, so spacing is part of the expected result.
 */
#include "list/def/procedure_source.h"
#include "list/def/query_condition.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list {
namespace {

TEST(QueryConditions, JoinTheMainQuerysConditions)
{
    // Old and new conditions each get parentheses because AND binds tighter than OR: a bare "b =
    // :b OR c = 1 AND d = :d" would let through rows with a matching b whatever their d.
    const std::vector<std::pair<QString, QString>> cases{
        {"SELECT a FROM t WHERE b = :b OR c = 1 ORDER BY a",
         "SELECT a FROM t WHERE (b = :b OR c = 1) AND (d = :d) ORDER BY a"},
        {"SELECT a FROM t", "SELECT a FROM t WHERE (d = :d)"},
        {"SELECT a FROM t;", "SELECT a FROM t WHERE (d = :d);"},
        {"SELECT a, sum(b) FROM t\n group by a", "SELECT a, sum(b) FROM t WHERE (d = :d) group by a"},
        {"SELECT a FROM t WHERE a IN (SELECT x FROM u WHERE y = 1) group by a having count(*) > 1",
         "SELECT a FROM t WHERE (a IN (SELECT x FROM u WHERE y = 1)) AND (d = :d) group by a having count(*) > 1"},
        {"SELECT a FROM t WHERE a = 'order by' LIMIT 5", "SELECT a FROM t WHERE (a = 'order by') AND (d = :d) LIMIT 5"},
        // Keywords in any case and spacing; a "where" in a name, a comment or a nested query is none.
        {"SELECT somewhere FROM t\tORDER\n BY somewhere", "SELECT somewhere FROM t WHERE (d = :d) ORDER\n BY somewhere"},
        // A line comment before the insertion point must not swallow the condition.
        {"SELECT a FROM t -- where b = 1\n GROUP  BY a", "SELECT a FROM t -- where b = 1\n WHERE (d = :d) GROUP  BY a"},
        {"SELECT a FROM t WHERE b = 1 -- one\nORDER BY a", "SELECT a FROM t WHERE (b = 1 -- one\n) AND (d = :d) ORDER BY a"},
        {"SELECT a FROM t /* where */ WHERE b = 1 /* order by */ ORDER BY a",
         "SELECT a FROM t /* where */ WHERE (b = 1 /* order by */) AND (d = :d) ORDER BY a"},
        {"SELECT (SELECT max(x) FROM u WHERE u.k = t.k) FROM t", "SELECT (SELECT max(x) FROM u WHERE u.k = t.k) FROM t WHERE (d = :d)"},
    };
    for (const auto& [sql, expected] : cases) {
        QString error;
        const std::optional<QString> result = withCondition(sql, u"d = :d", &error);
        // Must stop the test on failure, as the next line dereferences the optional.
        ASSERT_TRUE(result) << sql.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(*result, expected) << sql.toStdString();
    }
    QString error;
    // A compound query has two WHERE places, so one spliced condition would filter only one half.
    EXPECT_FALSE(withCondition(u"SELECT a FROM t UNION SELECT b FROM u", u"a = 1", &error));
    EXPECT_TRUE(error.contains("compound"));
    EXPECT_FALSE(withCondition(u"SELECT a FROM t WHERE b = 'x", u"a = 1", &error));
}

TEST(ProcedureSources, ReadNamedAndPositionalArguments)
{
    auto read = ProcedureSource::read(u"execute dbo.p_ylkc;1 @rq = :rq, @gsdm = :gsdm");
    // get<1> in the message runs only when the assertion fails; with index 0 it would throw.
    ASSERT_EQ(read.index(), 0u) << std::get<1>(read).toStdString();
    // Refers into read, so it is not to be used once read is assigned again below.
    const ProcedureSource& named = std::get<0>(read);
    // The ";1" after the procedure's name is dropped, while the owner prefix stays.
    EXPECT_EQ(named.name, "dbo.p_ylkc");
    ASSERT_EQ(named.arguments.size(), 2u);
    EXPECT_EQ(named.arguments[1].parameter, "gsdm");
    EXPECT_EQ(named.arguments[1].argument, "gsdm");

    read = ProcedureSource::read(u"call p_x(:a, :b)");
    ASSERT_EQ(read.index(), 0u);
    EXPECT_EQ(std::get<0>(read).arguments.size(), 2u);
    // Arguments given by position leave the parameter name empty.
    EXPECT_TRUE(std::get<0>(read).arguments[0].parameter.isEmpty());
    EXPECT_EQ(std::get<0>(ProcedureSource::read(u"exec p_y")).arguments.size(), 0u);

    // In turn: no call at all, a literal where a placeholder is due, an unclosed parenthesis, and
    // two arguments without a comma.
    for (const QString& text : {QString("select 1"), QString("exec p @a = 'x'"), QString("call p(:a"),
                               QString("exec p :a :b")})
        EXPECT_EQ(ProcedureSource::read(text).index(), 1u) << text.toStdString();
}

} // namespace
} // namespace rt::list
