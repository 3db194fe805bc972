/*
 * Checks rt::rewriteDialect in two ways: the first test compares its output with the expected text
 * character by character, the second runs the output on a real SQLite database and compares the
 * value read. A rewrite that looks right but computes something else is thus caught by the second.
 */
#include "db/dialect_rewriter.h"

#include "test_database.h"

#include <gtest/gtest.h>

namespace {

struct RewriteCase {
    const char* written;
    const char* rewritten;
};

const std::vector<RewriteCase>& rewriteCases()
{
    // The parentheses in -(2) keep a longer count whole: for 1+1, -(1+1) starts two characters
    // from the end, while -1+1 would be 0. Nested calls are rewritten at both levels, and the
    // comma inside 'x,y' does not split the arguments.
    static const std::vector<RewriteCase> cases = {
        {"SELECT isnull(je, 0) FROM t", "SELECT ifnull(je, 0) FROM t"},
        {"SELECT ISNULL (je,0) FROM t", "SELECT ifnull (je,0) FROM t"},
        {"SELECT left(mc, 2) FROM t", "SELECT substr(mc, 1, 2) FROM t"},
        {"SELECT LEFT(left(mc,3), 1+1) FROM t", "SELECT substr(substr(mc, 1, 3), 1, 1+1) FROM t"},
        {"SELECT right(mc, 2) FROM t", "SELECT substr(mc, -(2), 2) FROM t"},
        {"SELECT left(isnull(mc, 'x,y'), 1) FROM t", "SELECT substr(ifnull(mc, 'x,y'), 1, 1) FROM t"},
        {"truncate table t", "DELETE FROM t"},
        {"  TRUNCATE TABLE \"t\";", "  DELETE FROM \"t\";"},
        {"delete t where id = 1", "DELETE FROM t where id = 1"},
        {"DELETE t", "DELETE FROM t"},
        {"SELECT 1; delete t", "SELECT 1; DELETE FROM t"},
        // Left alone: literals, comments, names, SQLite's own forms.
        {"SELECT 'isnull(a,b) left(a,1)' FROM t", "SELECT 'isnull(a,b) left(a,1)' FROM t"},
        {"SELECT mc -- left(mc,1)\nFROM t", "SELECT mc -- left(mc,1)\nFROM t"},
        {"SELECT \"left\"(mc) FROM t", "SELECT \"left\"(mc) FROM t"},
        {"SELECT a.mc FROM t a LEFT JOIN t b ON a.id = b.id", "SELECT a.mc FROM t a LEFT JOIN t b ON a.id = b.id"},
        {"SELECT mc FROM t WHERE mc ISNULL", "SELECT mc FROM t WHERE mc ISNULL"},
        {"DELETE FROM t", "DELETE FROM t"},
        {"SELECT left(mc) FROM t", "SELECT left(mc) FROM t"},
    };
    return cases;
}

TEST(DialectRewriter, RewritesWhatSQLiteCannotRegister)
{
    for (const RewriteCase& c : rewriteCases())
        EXPECT_EQ(rt::rewriteDialect(QString::fromUtf8(c.written)), QString::fromUtf8(c.rewritten)) << c.written;
}

struct RunCase {
    const char* written;
    const char* expected;
};

TEST(DialectRewriter, RewrittenTextRunsOnSQLite)
{
    TestDatabase db;
    db.exec("CREATE TABLE t (id INTEGER, mc VARCHAR(20), je DECIMAL(15,2));"
            "INSERT INTO t VALUES (1, '销售单A', NULL);");
    // The counts are in characters, of which the stored text has four. right(mc, 0) needs the
    // length argument of substr, since a start of 0 alone would return the whole text. right(mc,
    // 9) starts five places before the text, so four of the nine characters remain: all of it.
    const std::vector<RunCase> cases = {
        {"SELECT isnull(je, 0) FROM t", "0"},
        {"SELECT left(mc, 2) FROM t", "销售"},
        {"SELECT right(mc, 2) FROM t", "单A"},
        {"SELECT '[' || right(mc, 0) || ']' FROM t", "[]"},
        {"SELECT right(mc, 9) FROM t", "销售单A"},
        {"SELECT left(mc, 9) FROM t", "销售单A"},
    };
    for (const RunCase& c : cases) {
        rt::Value read;
        const rt::SqlStatus status =
            db.sqlca().selectInto(rt::rewriteDialect(QString::fromUtf8(c.written)), {}, {&read});
        EXPECT_TRUE(status.ok()) << c.written << ": " << status.sqlErrText.toStdString();
        EXPECT_EQ(read.toString(), QString::fromUtf8(c.expected)) << c.written;
    }
}

} // namespace
