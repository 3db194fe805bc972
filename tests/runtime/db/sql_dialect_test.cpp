/*
 * Runs SQL written for SQLite, with forms carried over from another dialect, and compares what
 * comes back with fixed expected text. The fixture fills two small tables. One table of cases goes
 * through selectInto, which reads the first column of a single row. Further tests cover spliced
 * date text, the errors of convert, and executeImmediate, which takes procedure calls, foreign
 * syntax and several statements in one text. Nothing commits after the setup, so each check reads
 * the pending changes of its own connection.
 */
#include "test_database.h"

#include "db/procedure_registry.h"
#include "value/date_text.h"

#include <gtest/gtest.h>

namespace {

using rt::SqlParams;
using rt::Value;

// Each construct of the other dialect that the system's queries use, in the SQLite form
// it takes here: run as written through a registered function, or rewritten.
class SqlDialect : public ::testing::Test {
protected:
    // Several expected values depend on these rows. K09 has no row in khxx, so the outer join
    // finds exactly one null name. yk is NULL, 20 and 0, which serves the null cases and the sum
    // of 222 further down. One rq falls at 15:30, so a limit at midnight of 1 April counts one
    // row, not two.
    void SetUp() override
    {
        db.exec("CREATE TABLE khxx (orderno VARCHAR(30) PRIMARY KEY, khmc VARCHAR(50));"
                "CREATE TABLE ywdj (djhm VARCHAR(30) PRIMARY KEY, rq DATETIME, orderno VARCHAR(30),"
                " je DECIMAL(15,2), yk DECIMAL(15,2), zk DECIMAL(5,2));"
                "INSERT INTO khxx VALUES ('K01', '张三'), ('K02', '李四'), ('K03', '王五'), ('K04', '阿明');"
                "INSERT INTO ywdj VALUES ('XS20140401001', '2014-04-01 00:00:00', 'K01', 100.5, NULL, 1),"
                " ('XS20140401002', '2014-04-01 15:30:00', 'K02', 20, 20, 0.95),"
                " ('JH20140402001', '2014-04-02 00:00:00', 'K09', 5.35, 0, 1);");
    }

    // googletest builds a new fixture for every TEST_F, so the deletes and the truncate in one
    // test cannot reach another.
    TestDatabase db;
};

// One row of the case table. `construct` is only the label printed on failure; `sql` is the text
// that runs, and it has to yield a single row.
struct DialectCase {
    const char* construct;
    const char* sql;
    SqlParams params;
    const char* expected;  // the first column of the one row as text; nullptr for null
};

// To add a construct, add a row to the table; the loop below treats all rows alike. All the
// statements only read, so the order of rows does not matter here.
TEST_F(SqlDialect, EveryConstructHasAWorkingSQLiteForm)
{
    // Bound as a date, not as text. `rq <= :d` must count 1: the row at midnight matches and the
    // one at 15:30 does not, so the bound value compares as the start of the day.
    const QDate april1(2014, 4, 1);
    // Some values worked out: je * 3 is 5.35 * 3 = 16.05, and the half goes away from zero to
    // 16.1. The zk values in djhm order are 1, 1 and 0.95, giving two blanks and then ";;0.95%".
    // The NOT IN subquery yields K02, K03 and K04, leaving K01 and K09, hence 2. The bare
    // '2014-04-01' counts 0 under <= because a text sorts before any longer text that starts with
    // it.
    const std::vector<DialectCase> cases = {
        {"a + b on strings", "SELECT djhm || '/' || orderno FROM ywdj WHERE djhm = 'JH20140402001'", {},
         "JH20140402001/K09"},
        {"'%'+trim(:x)+'%'", "SELECT count(*) FROM khxx WHERE khmc LIKE '%' || trim(:x) || '%'", {{"x", " 三 "}}, "1"},
        {"isnull(x, y)", "SELECT ifnull(yk, 0) FROM ywdj WHERE djhm = 'XS20140401001'", {}, "0"},
        {"convert(char(10), d, 102)", "SELECT convert(char(10), rq, 102) FROM ywdj WHERE djhm = 'XS20140401002'", {},
         "2014.04.01"},
        {"Convert(char(10), col, 111)", "SELECT Convert(char(10), rq, 111) FROM ywdj WHERE djhm = 'XS20140401002'", {},
         "2014/04/01"},
        {"convert style 120 cut to char(10)", "SELECT convert(char(10), rq, 120) FROM ywdj WHERE djhm = 'XS20140401002'",
         {}, "2014-04-01"},
        {"convert style 120", "SELECT convert(char(19), rq, 120) FROM ywdj WHERE djhm = 'XS20140401002'", {},
         "2014-04-01 15:30:00"},
        {"convert style 23", "SELECT convert(char(10), :d, 23)", {{"d", april1}}, "2014-04-01"},
        {"convert style 112", "SELECT convert(char(8), :d, 112)", {{"d", april1}}, "20140401"},
        {"convert of null", "SELECT convert(char(10), yk, 102) FROM ywdj WHERE djhm = 'XS20140401001'", {}, nullptr},
        {"strftime for 102", "SELECT strftime('%Y.%m.%d', rq) FROM ywdj WHERE djhm = 'XS20140401002'", {},
         "2014.04.01"},
        {"convert(char(2), n)", "SELECT convert(char(2), 95)", {}, "95"},
        {"convert(char(2), n) cut", "SELECT convert(char(2), 123)", {}, "12"},
        {"convert of a decimal", "SELECT convert(char(10), je) FROM ywdj WHERE djhm = 'JH20140402001'", {}, "5.35"},
        {"blank when zk = 1 else zk + '%'",
         "SELECT group_concat(CASE WHEN zk = 1 THEN '' ELSE convert(char(5), zk) || '%' END, ';')"
         " FROM (SELECT zk FROM ywdj ORDER BY djhm)",
         {}, ";;0.95%"},
        {"left(x, n)", "SELECT substr(djhm, 1, 2) FROM ywdj WHERE djhm = 'JH20140402001'", {}, "JH"},
        {"round half away from zero", "SELECT round(2.675, 2)", {}, "2.68"},
        {"round of a negative half", "SELECT round(-2.5, 0)", {}, "-3"},
        {"round with one argument", "SELECT round(-2.5)", {}, "-3"},
        {"round of 1.005", "SELECT round(1.005, 2)", {}, "1.01"},
        {"round to hundreds", "SELECT round(1234.5, -2)", {}, "1200"},
        {"round of a product", "SELECT round(je * 3, 1) FROM ywdj WHERE djhm = 'JH20140402001'", {}, "16.1"},
        {"round of text", "SELECT round('2.675', 2)", {}, "2.68"},
        {"round of null", "SELECT round(yk, 2) FROM ywdj WHERE djhm = 'XS20140401001'", {}, nullptr},
        {"round of whole numbers", "SELECT printf('%!.17g;%!.17g;%!.17g;%!.17g', round(7, 3), round(-12.0, 4), round(-0.0, 2),"
         " round(999999999999999, 1))", {}, "7.0;-12.0;0.0;999999999999999.0"},
        {"round of whole numbers past 15 digits", "SELECT printf('%!.17g;%!.17g', round(9007199254740993, 2),"
         " round(123456789012345678.0, 2))", {}, "9007199254740992.0;1.23456789012346e+17"},
        {"native trim, CASE, subquery, not in, DISTINCT, \"t\".\"c\", :v",
         "SELECT count(DISTINCT \"ywdj\".\"orderno\") FROM ywdj WHERE trim(orderno) NOT IN"
         " (SELECT orderno FROM khxx WHERE khmc <> :mc) AND CASE WHEN je > 0 THEN 1 ELSE 0 END = 1",
         {{"mc", "张三"}}, "2"},
        {"alias = expr", "SELECT ye FROM (SELECT je - yk AS ye FROM ywdj WHERE djhm = 'XS20140401002')", {}, "0"},
        {"*= outer join",
         "SELECT count(*) FROM ywdj LEFT JOIN khxx ON ywdj.orderno = khxx.orderno WHERE khxx.khmc IS NULL", {}, "1"},
        {"LIKE 'XS%' prefix count, ASCII case-blind", "SELECT count(*) FROM ywdj WHERE djhm LIKE 'xs20140401%'", {},
         "2"},
        {"LIKE with _ as a wildcard", "SELECT count(*) FROM ywdj WHERE djhm LIKE '__2014040_001'", {}, "2"},
        {"ORDER BY Chinese text",
         "SELECT group_concat(khmc, ',') FROM (SELECT khmc FROM khxx ORDER BY khmc COLLATE GBK)", {},
         "阿明,李四,王五,张三"},
        {"ORDER BY Chinese text, descending",
         "SELECT group_concat(khmc, ',') FROM (SELECT khmc FROM khxx ORDER BY khmc COLLATE GBK DESC)", {},
         "张三,王五,李四,阿明"},
        {"texts GBK cannot hold stay apart under COLLATE GBK",
         "SELECT count(*) FROM (SELECT DISTINCT x COLLATE GBK FROM (SELECT '😀' AS x UNION ALL SELECT '😁'))", {},
         "2"},
        {"rq >= 'yyyy-mm-dd'", "SELECT count(*) FROM ywdj WHERE rq >= '2014-04-01'", {}, "3"},
        {"rq < 'yyyy-mm-dd'", "SELECT count(*) FROM ywdj WHERE rq < '2014-04-02'", {}, "2"},
        {"rq <= 'yyyy-mm-dd' spliced without its time misses midnight",
         "SELECT count(*) FROM ywdj WHERE rq <= '2014-04-01'", {}, "0"},
        {"rq <= a normalised literal: inclusive at the start of the day",
         "SELECT count(*) FROM ywdj WHERE rq <= '2014-04-01 00:00:00'", {}, "1"},
        {"rq <= :date", "SELECT count(*) FROM ywdj WHERE rq <= :d", {{"d", april1}}, "1"},
        {"rq = :date", "SELECT djhm FROM ywdj WHERE rq = :d", {{"d", april1.addDays(1)}}, "JH20140402001"},
        {"month of rq", "SELECT count(*) FROM ywdj WHERE strftime('%Y-%m', rq) = '2014-04'", {}, "3"},
    };
    // A failed statement ends the whole table, since ASSERT returns from the test, while a wrong
    // value is reported and the loop goes on.
    for (const DialectCase& c : cases) {
        // A starting text that no case expects: if selectInto reported success without storing
        // anything, both the text and the null check would fail.
        Value read = QStringLiteral("unread");
        const rt::SqlStatus status = db.sqlca().selectInto(QString::fromUtf8(c.sql), c.params, {&read});
        ASSERT_TRUE(status.ok()) << c.construct << ": " << status.sqlErrText.toStdString();
        // Null needs its own branch. QString::fromUtf8(nullptr) gives a null QString, which
        // compares equal to an empty one, so an empty text could otherwise pass for null.
        if (c.expected)
            EXPECT_EQ(read.toString(), QString::fromUtf8(c.expected)) << c.construct;
        else
            EXPECT_TRUE(read.isNull()) << c.construct << ": " << read.toString().toStdString();
    }
}

// Splicing the text as typed would give a wrong count: '2014-4-1' sorts after all three rq values,
// because '0' is below '4' at the sixth character, and the query would return 3.
TEST_F(SqlDialect, NormalisedDateLiteralsCompareLikeBoundDates)
{
    // What a builder splices for a typed "2014-4-1".
    const std::optional<QString> literal = rt::normalisedDateText(u"2014-4-1");
    // Must be an ASSERT, as the literal is dereferenced next.
    ASSERT_TRUE(literal.has_value());
    Value count;
    ASSERT_TRUE(db.sqlca()
                    .selectInto(QStringLiteral("SELECT count(*) FROM ywdj WHERE rq <= '%1'").arg(*literal), {}, {&count})
                    .ok());
    // 1 is also the count for the bound date in the table above. A literal without its time would
    // give 0, so this shows that the normalised text carries the time of day.
    EXPECT_EQ(count, Value(qint64(1)));
}

// The "convert:" prefix is part of the contract: it shows that the refusal comes from the
// conversion itself and not from SQLite failing to parse the statement.
TEST_F(SqlDialect, ConvertRefusesWhatItCannotDo)
{
    // The first statement has an unknown style number and relies on the rows of ywdj, since
    // without a row there is nothing to convert. In plain SQLite char(10) is a call to the
    // built-in char(), giving the one character of code 10; the second statement passes a word in
    // that place.
    for (const char* sql : {"SELECT convert(char(10), rq, 999) FROM ywdj", "SELECT convert('integer', 5)"}) {
        Value read;
        const rt::SqlStatus status = db.sqlca().selectInto(QString::fromUtf8(sql), {}, {&read});
        EXPECT_TRUE(status.failed()) << sql;
        EXPECT_TRUE(status.sqlErrText.startsWith(u"convert:")) << status.sqlErrText.toStdString();
    }
}

// The texts run in order on one database and build on each other, so a new row in the middle can
// change the numbers expected after it.
TEST_F(SqlDialect, DynamicTextIsRewrittenAndRun)
{
    // The procedure has to be registered before the text that calls it. The quoted argument of
    // exec arrives by position as args[0], and the body works on the Transaction it is handed, so
    // its update belongs to the caller's transaction.
    db.sqlca().procedures().add("p_mark", {"djhm"}, [](rt::Transaction& tx, const QList<Value>& args) {
        return rt::ProcedureResult::of(tx.execute(u"UPDATE ywdj SET yk = -1 WHERE djhm = :d", {{"d", args[0]}}));
    });
    // `text` is run first, then `check` reads one whole number that shows its effect.
    struct DynamicCase {
        const char* text;
        const char* check;
        qint64 expected;
    };
    // The last check adds up as follows: p_mark set yk to -1 on the first row, the others hold 20
    // and 0, and adding 1 to each gives 0 + 21 + 1 = 22. Times 10 plus the highest zk, now 2,
    // makes 222, so one number proves that both statements ran. For the added column, count(lxdh)
    // is 0 because existing rows hold NULL there; without the column the query would fail.
    const std::vector<DynamicCase> cases = {
        {"exec p_mark 'XS20140401001'", "SELECT count(*) FROM ywdj WHERE yk = -1", 1},
        {"ALTER TABLE khxx ADD lxdh VARCHAR(20)", "SELECT count(lxdh) FROM khxx", 0},
        {"delete khxx where orderno = 'K04'", "SELECT count(*) FROM khxx", 3},
        {"truncate table khxx", "SELECT count(*) FROM khxx", 0},
        {"truncate table khxx", "SELECT count(*) FROM khxx", 0},  // an empty table empties without "no row"
        {"UPDATE ywdj SET yk = isnull(yk, 0) + 1; UPDATE ywdj SET zk = 2 WHERE djhm = 'JH20140402001'",
         "SELECT sum(yk) * 10 + max(zk) FROM ywdj", 222},
    };
    for (const DynamicCase& c : cases) {
        const rt::SqlStatus status = db.sqlca().executeImmediate(QString::fromUtf8(c.text));
        // Stops at the first failure, because the later rows count on the changes of the earlier
        // ones.
        ASSERT_TRUE(status.ok()) << c.text << ": " << status.sqlErrText.toStdString();
        Value count;
        ASSERT_TRUE(db.sqlca().selectInto(QString::fromUtf8(c.check), {}, {&count}).ok()) << c.check;
        EXPECT_EQ(count.toInteger(), c.expected) << c.text;
    }
}

// The text is not all or nothing: statements before the failing one keep their effect in the open
// transaction, and those after it do not run.
TEST_F(SqlDialect, DynamicTextStopsAtTheFirstFailingStatement)
{
    const rt::SqlStatus status =
        db.sqlca().executeImmediate(u"DELETE FROM khxx WHERE orderno = 'K01'; INSERT INTO nowhere VALUES (1);"
                                    " DELETE FROM khxx");
    EXPECT_TRUE(status.failed());
    // Naming the missing table shows that it was the second statement that failed.
    EXPECT_TRUE(status.sqlErrText.contains(u"nowhere"));
    Value count;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT count(*) FROM khxx", {}, {&count}).ok());
    // Four rows less K01. A result of 4 would mean the first delete was undone, and 0 that the
    // last one still ran.
    EXPECT_EQ(count, Value(qint64(3)));
    // Dynamic text comes without parameters, so a :name in it must be refused. SQLite itself
    // treats an unbound parameter as NULL, and the delete would then quietly match no row.
    EXPECT_EQ(db.sqlca().executeImmediate(u"DELETE FROM khxx WHERE orderno = :o").sqlDbCode,
              rt::dbcode::kUnboundHostVariable);
}

} // namespace
