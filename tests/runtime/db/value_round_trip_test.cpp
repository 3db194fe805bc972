/*
 * Binds values of many kinds into the single row of an SQLite table and checks that the column's
 * declared type decides the kind and scale of what is read back. The fixture builds table and row
 * anew for every test; roundTrip() goes through the runtime both ways, while storedText() shows
 * what SQLite holds. The StoredReal tests need no database and call decimalOfStoredReal()
 * directly.
 */
#include "test_database.h"

#include "db/stored_real.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <random>

namespace {

using rt::Decimal;
using rt::SqlStatus;
using rt::Value;

// The parse result is dereferenced unchecked, so the text must be a valid number.
Decimal decimal(const char* text)
{
    return *Decimal::parse(text);
}

class ValueRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, je DECIMAL(15,2), sl DECIMAL(15,3), cbdj NUMERIC(15,4),"
                " free_dec DECIMAL, rq DATETIME, d DATE, tm TIME, mc VARCHAR(20), photo BLOB, flag BOOLEAN,"
                " n INTEGER, r REAL, loose)");
        // The helpers update and select without a WHERE clause, so the table must hold exactly one
        // row.
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO t (id) VALUES (1)").ok());
    }

    // Stores `value` into `column` of the one row through a bound host variable and reads it back.
    Value roundTrip(const QString& column, const Value& value)
    {
        // A column name cannot be bound, so it goes into the SQL text, the value through :v.
        // ASSERT would need a function returning void.
        EXPECT_TRUE(db.sqlca().execute(QStringLiteral("UPDATE t SET %1 = :v").arg(column), {{"v", value}}).ok())
            << db.sqlca().sqlErrText().toStdString();
        Value read;
        EXPECT_TRUE(db.sqlca().selectInto(QStringLiteral("SELECT %1 FROM t").arg(column), {}, {&read}).ok());
        return read;
    }

    QString storedText(const QString& column)
    {
        Value stored;
        // The concatenation is an expression without a declared type, so the column's type does
        // not shape the answer. Without ifnull a NULL would turn the whole text into NULL.
        db.sqlca().selectInto(QStringLiteral("SELECT typeof(%1) || ':' || ifnull(%1, '') FROM t").arg(column), {},
                              {&stored});
        return stored.toString();
    }

    TestDatabase db;
};

TEST_F(ValueRoundTrip, AStoredSumOfPointOneAndPointTwoReadsBackAsPointThirty)
{
    ASSERT_TRUE(db.sqlca().execute(u"UPDATE t SET je = :a + :b", {{"a", decimal("0.1")}, {"b", decimal("0.2")}}).ok());
    EXPECT_EQ(storedText("je"), "real:0.3");  // SQLite keeps 0.30000000000000004
    Value read;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT je FROM t", {}, {&read}).ok());
    ASSERT_EQ(read.kind(), Value::Kind::Decimal);
    EXPECT_EQ(read.toDecimal().toString(), "0.30");
    // An untyped sum reads without the noise as well.
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT sum(x) FROM (SELECT 0.1 AS x UNION ALL SELECT 0.2)", {}, {&read}).ok());
    EXPECT_EQ(read.toDecimal().toString(), "0.3");
}

struct RoundTripCase {
    const char* column;
    Value bound;
    Value expected;
    const char* stored;  // typeof(column) ':' its text
};

TEST_F(ValueRoundTrip, EachKindIsBoundAndReadByTheColumnsDeclaredType)
{
    const QDate day(2014, 4, 1);
    const QDateTime stamp(day, QTime(13, 5, 9));
    // Scale is applied on reading, not on storing: 3.14159 stays whole in cbdj and reads as
    // 3.1416. A date bound to a DATETIME column gains midnight, and a timestamp in a DATE column
    // keeps its time in the text but reads as the day. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so it must travel as an integer. The byte arrays state their length
    // because the first byte is zero.
    const std::vector<RoundTripCase> cases = {
        {"je", decimalAtScale(decimal("2.675"), 2), decimal("2.68"), "real:2.68"},
        {"je", decimal("-12.5"), Decimal::fromUnscaled(-1250, 2), "real:-12.5"},
        {"sl", decimal("1234567.891"), decimal("1234567.891"), "real:1234567.891"},
        {"cbdj", decimal("3.14159"), decimal("3.1416"), "real:3.14159"},
        {"je", 7, Decimal::fromUnscaled(700, 2), "integer:7"},         // NUMERIC affinity keeps integers
        {"je", "12.345", decimal("12.35"), "real:12.345"},             // text converted by affinity
        {"free_dec", decimal("0.125"), decimal("0.125"), "real:0.125"},
        {"rq", day, QDateTime(day, QTime(0, 0)), "text:2014-04-01 00:00:00"},
        {"rq", stamp, stamp, "text:2014-04-01 13:05:09"},
        {"rq", QDate(), Value(), "null:"},
        {"d", stamp, day, "text:2014-04-01 13:05:09"},
        {"tm", QTime(8, 30), QTime(8, 30), "text:08:30:00"},
        {"mc", "销售单A", "销售单A", "text:销售单A"},
        {"mc", "O'Brien; DROP TABLE t", "O'Brien; DROP TABLE t", "text:O'Brien; DROP TABLE t"},
        {"photo", QByteArray("\x00\x01\xff", 3), QByteArray("\x00\x01\xff", 3), "blob:"},
        {"photo", Value(), Value(), "null:"},
        {"flag", true, true, "integer:1"},
        {"n", qint64(9007199254740993), qint64(9007199254740993), "integer:9007199254740993"},
        {"r", 0.5, 0.5, "real:0.5"},
        {"loose", decimal("0.1"), decimal("0.1"), "real:0.1"},
        {"loose", "2014-04-01", "2014-04-01", "text:2014-04-01"},
    };
    for (const RoundTripCase& c : cases) {
        const QString column = QString::fromUtf8(c.column);
        const Value read = roundTrip(column, c.bound);
        EXPECT_EQ(read, c.expected) << c.column << " read as " << read.toString().toStdString();
        // Blob bytes are no comparable text, so only the value read back is checked for them.
        if (c.stored[0] != 'b') {
            EXPECT_EQ(storedText(column), QString::fromUtf8(c.stored)) << c.column;
        }
    }
}

TEST_F(ValueRoundTrip, AValueThatDoesNotFitItsColumnReadsByItsStorage)
{
    struct StorageCase {
        const char* column;
        const char* literal;
        Value expected;
    };
    // The literals stand in the SQL itself, so SQLite's affinity alone decides the storage: 2.5
    // stays a real in an INTEGER column because converting it would lose the fraction, and 42
    // becomes text in a VARCHAR column.
    const std::vector<StorageCase> cases = {
        {"rq", "'not a date'", "not a date"},
        {"n", "'abc'", "abc"},
        {"n", "2.5", decimal("2.5")},
        {"je", "'abc'", "abc"},
        {"mc", "42", "42"},
    };
    for (const StorageCase& c : cases) {
        ASSERT_TRUE(db.sqlca().execute(QStringLiteral("UPDATE t SET %1 = %2").arg(c.column, c.literal)).ok());
        Value read;
        ASSERT_TRUE(db.sqlca().selectInto(QStringLiteral("SELECT %1 FROM t").arg(c.column), {}, {&read}).ok());
        EXPECT_EQ(read, c.expected) << c.column << " = " << c.literal;
    }
}

TEST(StoredReal, KeepsFifteenSignificantDigits)
{
    struct RealCase {
        double stored;
        const char* expected;
    };
    // As a double 0.1 + 0.2 is 0.30000000000000004; cut to fifteen digits the noise is gone and
    // 0.3 remains.
    const std::vector<RealCase> cases = {
        {0.1 + 0.2, "0.3"},
        {1.015 * 100, "101.5"},
        {2469135.75, "2469135.75"},
        {-2.675, "-2.675"},
        {123456789012.34, "123456789012.34"},
        {1e20, "100000000000000000000"},
        {0.0, "0"},
        {1.0 / 3.0, "0.333333333333333"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(rt::decimalOfStoredReal(c.stored).toString(), c.expected) << c.stored;
}

// Reals of few places take a shorter way than the text of 15 significant digits; both
// must give the same decimal, scale included, for what sums, products and quotients of
// stored amounts leave.
TEST(StoredReal, FewPlacesGiveWhatTheirFifteenDigitTextGives)
{
    // Precision 14 in scientific form means one digit before the point and 14 after it, so 2.5 is
    // written 2.50000000000000e+00. to_chars adds no terminating zero, so the returned end bounds
    // the view.
    const auto byText = [](double value) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
        return rt::Decimal::parse(std::string_view(buffer, size_t(end - buffer)))->trimmed();
    };
    std::vector<double> values = {-0.0, 5.0, -7.0, 999999999999999.0, 1e15, 123456789012345.6, 0.000001,
                                  0.0000005, 1e-7, 2.675 * 3, 19.99 * 7, 100.0 / 7, 1234.5678 + 0.0001};
    // The fixed seed repeats the same values on every run of a build, so a failure can be
    // reproduced.
    std::mt19937_64 draw(20261228);
    for (int i = 0; i < 20000; ++i) {
        // The cast to a signed type comes before the subtraction, which would otherwise wrap
        // around for small draws. The result lies between -10000000.00 and 10000000.00.
        const double cents = double(std::int64_t(draw() % 2000000001) - 1000000000) / 100.0;
        const double places = double(std::int64_t(draw() % 20000001) - 10000000) / 1000.0;
        values.push_back(cents);
        values.push_back(cents + places);
        values.push_back(cents * places);
        values.push_back(places / 3.0);
        // Shifting by 11 leaves 53 bits, which a double holds exactly; ldexp then divides by a
        // power of two from 2^0 to 2^59.
        values.push_back(std::ldexp(double(draw() >> 11), -int(draw() % 60)));
    }
    for (double value : values) {
        const rt::Decimal fast = rt::decimalOfStoredReal(value);
        const rt::Decimal text = byText(value);
        // Seventeen digits identify the failing double exactly.
        ASSERT_EQ(fast.toString(), text.toString()) << std::setprecision(17) << value;
        ASSERT_EQ(fast.scale(), text.scale()) << std::setprecision(17) << value;
    }
}

} // namespace
