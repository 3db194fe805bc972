/*
 * Reads query results row by row through SqlCursor and checks column descriptions, typed values
 * and the cursor's state at its end or after a failure. A cursor comes from query(), is moved by
 * next() before a value is read, and closes when the rows run out, leaving the not-found code and
 * the row count. Several tests cover shortcuts in reading (kept statements, shared texts,
 * remembered dates, comparing without reading) by holding them to the plain result. The last ones
 * change the connection or its transaction while a cursor is open.
 */
#include "test_database.h"

#include "value/date_text.h"

#include <gtest/gtest.h>

namespace {

using rt::ColumnType;
using rt::SqlCursor;
using rt::SqlStatus;
using rt::Value;

class SqlCursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // C3 has neither price nor date, so reading nulls is covered too.
        db.exec("CREATE TABLE spxx (spdm VARCHAR(30) PRIMARY KEY, spmc VARCHAR(50), lsj DECIMAL(15,2), rq DATETIME);"
                "INSERT INTO spxx VALUES ('A1', '手机', 1999.5, '2014-04-01 00:00:00'),"
                " ('B2', '耳机', 0.1, '2014-04-02 00:00:00'), ('C3', '电池', NULL, NULL);");
    }

    TestDatabase db;
};

TEST_F(SqlCursorTest, DescribesItsColumnsForTheListEngine)
{
    // One column of each sort: a plain one, a renamed one, a calculation and an aggregate.
    SqlCursor cursor = db.sqlca().query(u"SELECT s.spdm, s.lsj AS price, s.lsj * 2, count(*) FROM spxx s GROUP BY s.spdm");
    ASSERT_TRUE(cursor.isOpen()) << cursor.status().sqlErrText.toStdString();
    ASSERT_EQ(cursor.columnCount(), 4);
    const auto& columns = cursor.columns();
    EXPECT_EQ(columns[0].name, "spdm");
    EXPECT_EQ(columns[0].declaredType, "VARCHAR(30)");
    EXPECT_EQ(columns[0].type.length, 30);
    EXPECT_EQ(columns[0].tableName, "spxx");
    EXPECT_EQ(columns[1].name, "price");
    // The alias replaces the name, while the origin still leads to the table's column and so to
    // its declared type.
    EXPECT_EQ(columns[1].originName, "lsj");
    EXPECT_EQ(columns[1].type.kind, ColumnType::Kind::Decimal);
    EXPECT_EQ(columns[1].type.scale, 2);
    // A calculated column has no source in a table, so SQLite reports neither a declared type nor
    // a table for it.
    EXPECT_TRUE(columns[2].declaredType.isEmpty());
    EXPECT_TRUE(columns[2].tableName.isEmpty());
    EXPECT_EQ(columns[2].type.kind, ColumnType::Kind::Untyped);
    // Looked up without regard to case; an unknown name gives -1.
    EXPECT_EQ(cursor.columnIndex(u"PRICE"), 1);
    EXPECT_EQ(cursor.columnIndex(u"nothing"), -1);
}

// The description is kept with the cached statement, and read anew once SQLite has
// prepared the statement again for a table made anew.
TEST_F(SqlCursorTest, AKeptStatementDescribesTheColumnsOfATableMadeAnew)
{
    // Reads to the end, so the statement is free to be used again by the next call. The
    // description can still be read after the cursor has closed.
    const auto scaleOfPrice = [this] {
        SqlCursor cursor = db.sqlca().query(u"SELECT spdm, lsj FROM spxx");
        while (cursor.next()) {
        }
        return cursor.columns().value(1).type.scale;
    };
    EXPECT_EQ(scaleOfPrice(), 2);
    // The second run has the same text and so meets the kept description, which must say the same.
    EXPECT_EQ(scaleOfPrice(), 2);
    // The same column name with three decimals instead of two: a description kept from before
    // would still say 2.
    db.exec("DROP TABLE spxx; CREATE TABLE spxx (spdm VARCHAR(30), lsj DECIMAL(15,3));"
            "INSERT INTO spxx VALUES ('A1', 1.125)");
    scaleOfPrice();     // the run that prepares the statement again
    EXPECT_EQ(scaleOfPrice(), 3);
}

TEST_F(SqlCursorTest, ReadsEveryRowThenReports100WithTheRowCount)
{
    // "B" sorts after 'A1' and before 'B2', so two of the three rows are left.
    SqlCursor cursor = db.sqlca().query(u"SELECT spdm, lsj, rq FROM spxx WHERE spdm >= :from ORDER BY spdm",
                                        {{"from", "B"}});
    QStringList seen;
    while (cursor.next())
        seen.append(cursor.value(0).toString() + '=' + cursor.value(1).toString());
    // A DECIMAL(15,2) value prints with both decimals, so 0.1 gives 0.10; a null price prints as
    // empty text.
    EXPECT_EQ(seen, (QStringList{"B2=0.10", "C3="}));
    EXPECT_EQ(cursor.status().sqlCode, SqlStatus::kNotFound);
    EXPECT_EQ(cursor.status().sqlNRows, 2);
    EXPECT_EQ(db.sqlca().sqlCode(), SqlStatus::kNotFound);
    // The end closes the cursor. Further calls are allowed: next() stays false and value() gives
    // null.
    EXPECT_FALSE(cursor.isOpen());
    EXPECT_FALSE(cursor.next());
    EXPECT_TRUE(cursor.value(0).isNull());
}

TEST_F(SqlCursorTest, FetchAllKeepsTypedValues)
{
    SqlCursor cursor = db.sqlca().query(u"SELECT spmc, lsj, rq FROM spxx WHERE spdm = 'A1'");
    const rt::ResultSet rows = cursor.fetchAll();
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.columns.size(), 3);
    EXPECT_EQ(rows.rows[0][0], Value("手机"));
    // 1999.5 at two decimals is 1999.50, so 199950 unscaled.
    EXPECT_EQ(rows.rows[0][1], Value(rt::Decimal::fromUnscaled(199950, 2)));
    EXPECT_EQ(rows.rows[0][2], Value(QDateTime(QDate(2014, 4, 1), QTime(0, 0))));
}

// A text equal to the row before's is shared, not read again: each row still reads what it
// holds, in a declared and in an untyped column, and an empty text stays empty, not null.
TEST_F(SqlCursorTest, RunsOfEqualTextsReadAsTheirRowsHoldThem)
{
    // The rows change between equal neighbours, a return to an earlier text (7), one that differs
    // only by a trailing space (8), and empty beside null (5 and 6). The text '12' must not turn
    // into a number.
    db.exec("CREATE TABLE ck (n INTEGER, ckmc VARCHAR(20));"
            "INSERT INTO ck VALUES (1, '甲仓'), (2, '甲仓'), (3, '乙仓'), (4, ''), (5, ''), (6, NULL),"
            " (7, '乙仓'), (8, '甲仓 '), (9, '12'), (10, '12');");
    // The second column holds the same text as the first but has no declared type, so both ways of
    // reading are covered. Null joined with an empty text stays null.
    SqlCursor cursor = db.sqlca().query(u"SELECT ckmc, ckmc || '' FROM ck ORDER BY n");
    QStringList seen;
    while (cursor.next()) {
        for (int column : {0, 1}) {
            const Value value = cursor.value(column);
            // The kind is put in front of the text, so a cell that reads the same but has another
            // type is noticed.
            seen.append(value.isNull() ? QStringLiteral("null")
                                       : QString::number(int(value.kind())) + ':' + value.toString() + '|');
        }
    }
    // Taken from a sample value, so the test does not depend on how the kinds are numbered.
    const QString text = QString::number(int(Value(QStringLiteral("x")).kind()));
    QStringList expected;
    for (const QString& cell : {text + ":甲仓|", text + ":甲仓|", text + ":乙仓|", text + ":|", text + ":|",
                                QStringLiteral("null"), text + ":乙仓|", text + ":甲仓 |", text + ":12|", text + ":12|"})
        expected << cell << cell;
    EXPECT_EQ(seen, expected);
}

// A date column's texts are parsed once and remembered by their bytes: read again, each
// reads as its own text says, a date or, where it is none, the text.
TEST_F(SqlCursorTest, DatesReadAsTheirTextSaysWhenReadAgain)
{
    // Two spellings of the same day, one with a time of day, and three texts that are no date: a
    // letter, an empty text and a day February does not have.
    const QStringList texts = {"2014-04-01", "2014-04-01 00:00:00", "2014-04-01 13:30:00", "x", "", "2014-02-30",
                               "2014-04-02"};
    db.exec("CREATE TABLE d (n INTEGER, rq DATE);");
    for (int i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO d VALUES (:n, :t)", {{"n", i}, {"t", texts[i]}}).ok());
    // The first pass parses the texts; the second meets the same bytes again and must give the
    // same values.
    for (int reading = 0; reading < 2; ++reading) {
        SqlCursor cursor = db.sqlca().query(u"SELECT rq FROM d ORDER BY n");
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            ASSERT_TRUE(cursor.next());
            // The expected value comes from the parser itself. The test thus checks that the
            // column agrees with it, not which texts it takes for dates.
            const std::optional<QDate> date = rt::parseDateText(text);
            EXPECT_EQ(cursor.value(0), date ? Value(*date) : Value(text));
        }
    }
}

// A re-read compares the values held with the columns' bytes: it must say what reading the
// value and comparing would, for every kind of storage a column may hold, broken UTF-8 among them.
TEST_F(SqlCursorTest, ValueEqualsSaysWhatReadingAndComparingWould)
{
    // SQLite lets a column hold values its declared type does not suggest, such as 'x' in a
    // DECIMAL. C3 and E6B0 are UTF-8 sequences cut short, and EFBBBF41 is a byte order mark before
    // an A. The integer 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so
    // comparing through one would go wrong.
    db.exec("CREATE TABLE t (n INTEGER, c VARCHAR(20), i INTEGER, d DECIMAL(15,2), r DATETIME);"
            "INSERT INTO t VALUES (1, 'abc', 12, 12, '2014-04-01 00:00:00'), (2, '手机', '12', '12.00', 'x'),"
            " (3, '📱 电池', 12.5, 0.1, NULL), (4, CAST(x'C3' AS TEXT), NULL, 'x', '2014-04-01'),"
            " (5, CAST(x'E6B0' AS TEXT), 0, NULL, ''), (6, 12, -1, 1999.5, '2014-04-02 00:00:00'),"
            " (7, '', 9007199254740993, 0, '2014-04-01 00:00:00'), (8, NULL, 1, 1, 1), (9, CAST(x'EFBBBF41' AS TEXT), 2, 2, 2);");
    // Near misses of the stored values: a shorter and a longer text, a trailing space, half of a
    // surrogate pair, the replacement character that Qt puts for bytes it cannot decode, and the
    // same number as text, integer and decimal.
    const QList<Value> others = {Value(), Value(QString()), Value(QStringLiteral("abc")), Value(QStringLiteral("ab")),
                                 Value(QStringLiteral("abcd")), Value(QStringLiteral("abd")), Value(QStringLiteral("手机")),
                                 Value(QStringLiteral("手机 ")), Value(QStringLiteral("手")), Value(QStringLiteral("📱 电池")),
                                 Value(QString(QChar(0xD83D)) + QStringLiteral(" 电池")), Value(QString(QChar(0xFFFD))),
                                 Value(QStringLiteral("12")), Value(12), Value(qint64(9007199254740993)), Value(-1),
                                 Value(rt::Decimal::parse("12").value()), Value(rt::Decimal::parse("12.00").value()),
                                 Value(12.5), Value(QDateTime(QDate(2014, 4, 1), QTime(0, 0))), Value(QDate(2014, 4, 1)),
                                 Value(QStringLiteral("x")), Value(QStringLiteral("\uFEFFA")), Value(QStringLiteral("A"))};
    // The last columns are read by their storage alone.
    SqlCursor cursor = db.sqlca().query(u"SELECT c, i, d, r, c || '', i + 0 FROM t ORDER BY n");
    int compared = 0;
    while (cursor.next()) {
        for (int column = 0; column < cursor.columnCount(); ++column) {
            QList<Value> held = others;
            // The cell's own value joins the list, so a match is tried for every cell and not just
            // mismatches.
            held.append(cursor.value(column));
            for (const Value& value : held) {
                SCOPED_TRACE(QStringLiteral("row %1 column %2, held %3 of kind %4")
                                 .arg(cursor.rowsRead()).arg(column).arg(value.toString()).arg(int(value.kind()))
                                 .toStdString());
                // The two sides must agree even when the answer is false; reading and comparing
                // sets the rule.
                EXPECT_EQ(cursor.valueEquals(column, value), cursor.value(column) == value);
                ++compared;
            }
            EXPECT_TRUE(cursor.valueEquals(column, cursor.value(column)));
        }
    }
    // 9 rows, 6 columns and 24 values plus the cell's own make 1350 comparisons. A query that
    // failed or ended early would otherwise pass without having compared anything.
    EXPECT_EQ(compared, 9 * 6 * (others.size() + 1));
}

TEST_F(SqlCursorTest, AFailedQueryGivesAClosedCursorWithTheError)
{
    SqlCursor cursor = db.sqlca().query(u"SELECT nothing FROM spxx");
    // The unknown column is found when the query is made, so the error is there before the first
    // next().
    EXPECT_FALSE(cursor.isOpen());
    EXPECT_EQ(cursor.status().sqlCode, SqlStatus::kError);
    EXPECT_EQ(db.sqlca().sqlCode(), SqlStatus::kError);
    EXPECT_FALSE(cursor.next());

    // A host variable without a value is refused as well, and the cursor carries that status.
    SqlCursor unbound = db.sqlca().query(u"SELECT spdm FROM spxx WHERE spdm = :dm");
    EXPECT_EQ(unbound.status().sqlDbCode, rt::dbcode::kUnboundHostVariable);
}

TEST_F(SqlCursorTest, ACursorOutlivingItsConnectionReportsItInsteadOfCrashing)
{
    SqlCursor cursor = db.sqlca().query(u"SELECT spdm FROM spxx ORDER BY spdm");
    ASSERT_TRUE(cursor.next());
    // The disconnect must succeed although the cursor stands in the middle of its rows.
    ASSERT_TRUE(db.sqlca().disconnect().ok()) << db.sqlca().sqlErrText().toStdString();
    // The row it stood on is gone with the connection, so the value reads as null.
    EXPECT_TRUE(cursor.value(0).isNull());
    EXPECT_FALSE(cursor.next());
    EXPECT_EQ(cursor.status().sqlDbCode, rt::dbcode::kNotConnected);
    // The same object can connect again after a cursor was cut off.
    EXPECT_TRUE(db.sqlca().connect().ok());
}

TEST_F(SqlCursorTest, CursorsCanBeNestedAndWrittenBesides)
{
    SqlCursor outer = db.sqlca().query(u"SELECT spdm FROM spxx ORDER BY spdm");
    int inner = 0;
    while (outer.next()) {
        // The same text as the outer query while that one is still running. The two must not share
        // one running statement, or the inner loop would move the outer cursor.
        SqlCursor same = db.sqlca().query(u"SELECT spdm FROM spxx ORDER BY spdm");
        while (same.next())
            ++inner;
        // Writes to the table being read, but not to the column that sets the order, so the outer
        // cursor keeps its place.
        EXPECT_TRUE(db.sqlca().execute(u"UPDATE spxx SET spmc = spmc || '.' WHERE spdm = :dm",
                                       {{"dm", outer.value(0)}})
                        .ok());
    }
    // Three inner rows for each of three outer rows.
    EXPECT_EQ(inner, 9);
    EXPECT_EQ(outer.rowsRead(), 3);
    Value name;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT spmc FROM spxx WHERE spdm = 'A1'", {}, {&name}).ok());
    // A single dot shows that the row was updated once, so the outer cursor did not return to it.
    EXPECT_EQ(name, Value("手机."));
}

TEST_F(SqlCursorTest, ACommitWhileReadingKeepsTheCursorGoingAndARollbackEndsIt)
{
    SqlCursor reading = db.sqlca().query(u"SELECT spdm FROM spxx ORDER BY spdm");
    QStringList seen;
    while (reading.next()) {
        seen.append(reading.value(0).toString());
        ASSERT_TRUE(db.sqlca().execute(u"UPDATE spxx SET lsj = 1 WHERE spdm = :dm", {{"dm", reading.value(0)}}).ok());
        // Commits after every row, with the cursor still open; the next next() must go on from the
        // same place.
        ASSERT_TRUE(db.sqlca().commit().ok()) << db.sqlca().sqlErrText().toStdString();
    }
    EXPECT_EQ(seen, (QStringList{"A1", "B2", "C3"}));
    // Each price was set to 1, the null one included, so the committed sum is 3.
    EXPECT_EQ(committedRows(db.path(), "SELECT sum(lsj) FROM spxx"), QStringList{"3"});

    SqlCursor rolledBack = db.sqlca().query(u"SELECT spdm FROM spxx ORDER BY spdm");
    ASSERT_TRUE(rolledBack.next());
    // Gives the rollback a pending change to undo while the cursor is open.
    ASSERT_TRUE(db.sqlca().execute(u"DELETE FROM spxx WHERE spdm = 'C3'").ok());
    ASSERT_TRUE(db.sqlca().rollback().ok()) << db.sqlca().sqlErrText().toStdString();
    // How many rows still come is left open; what counts is that the loop ends.
    while (rolledBack.next()) {
    }
    // Either the end of the rows or an error will do, as long as the cursor does not still report
    // OK.
    EXPECT_NE(rolledBack.status().sqlCode, SqlStatus::kOk);
    // A write afterwards must work, so the ended cursor holds nothing that blocks the connection.
    EXPECT_TRUE(db.sqlca().execute(u"UPDATE spxx SET lsj = 2").ok());
}

} // namespace
