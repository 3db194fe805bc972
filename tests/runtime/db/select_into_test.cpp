/*
 * Checks single-row reads, where selectInto runs a query and writes its one row into the caller's
 * variables. The number of rows decides the outcome: none gives not found, one assigns, more than
 * one is an error. The targets must stay as they were unless the read succeeds, so the tests fill
 * them with known values first. Parameters may be bound by name or by position, and the same
 * outcome can be read from the returned status and from the connection.
 */
#include "test_database.h"

#include <gtest/gtest.h>

namespace {

using rt::SqlParams;
using rt::SqlStatus;
using rt::Value;

class SelectInto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name 乙 stands twice to give the case of more than one row, and the null amount
        // serves the null test.
        db.exec("CREATE TABLE yhda (dm VARCHAR(10) PRIMARY KEY, mc VARCHAR(20), je DECIMAL(15,2));"
                "INSERT INTO yhda VALUES ('01', '甲', 1.5), ('02', '乙', 2.25), ('03', '乙', NULL);");
    }

    TestDatabase db;
};

struct RowCountCase {
    const char* name;
    int expectedCode;
    qint64 expectedRows;
    bool assigned;
};

TEST_F(SelectInto, AssignsOnlyOnExactlyOneRow)
{
    const std::vector<RowCountCase> cases = {
        {"丙", SqlStatus::kNotFound, 0, false},
        {"甲", SqlStatus::kOk, 1, true},
        {"乙", SqlStatus::kError, 0, false},
    };
    for (const RowCountCase& c : cases) {
        // Marker values, set anew for each case, that show whether the call wrote to its targets.
        Value code = QStringLiteral("unchanged");
        Value amount = 99;
        const SqlStatus status = db.sqlca().selectInto(u"SELECT dm, je FROM yhda WHERE mc = :mc",
                                                       {{"mc", QString::fromUtf8(c.name)}}, {&code, &amount});
        EXPECT_EQ(status.sqlCode, c.expectedCode) << c.name;
        EXPECT_EQ(db.sqlca().sqlCode(), c.expectedCode) << c.name;
        EXPECT_EQ(db.sqlca().sqlNRows(), c.expectedRows) << c.name;
        if (c.assigned) {
            EXPECT_EQ(code, Value(QStringLiteral("01")));
            // The column has two decimals, so the stored 1.5 reads as 1.50, which is 150 unscaled.
            EXPECT_EQ(amount, Value(rt::Decimal::fromUnscaled(150, 2)));
        } else {
            EXPECT_EQ(code, Value(QStringLiteral("unchanged"))) << c.name;
            EXPECT_EQ(amount, Value(99)) << c.name;
        }
    }
    // A null pointer still counts as an output, so the column count fits and the call fails on its
    // three rows.
    EXPECT_EQ(db.sqlca().selectInto(u"SELECT dm FROM yhda", {}, {nullptr}).sqlDbCode, rt::dbcode::kMoreThanOneRow);
}

TEST_F(SelectInto, AggregatesGiveOneRowWithNullWhenNothingMatches)
{
    // Starts as non-null, so a null afterwards must have been assigned.
    Value total = 1;
    Value count = 1;
    const SqlStatus status = db.sqlca().selectInto(u"SELECT sum(je), count(*) FROM yhda WHERE mc = :mc",
                                                   {{"mc", "丙"}}, {&total, &count});
    // An aggregate without GROUP BY gives a row even when nothing matches, so the code is OK and
    // not not-found.
    EXPECT_EQ(status.sqlCode, SqlStatus::kOk);
    EXPECT_TRUE(total.isNull());
    EXPECT_EQ(count, Value(qint64(0)));
}

TEST_F(SelectInto, ANullColumnAssignsNull)
{
    Value amount = 5;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT je FROM yhda WHERE dm = '03'", {}, {&amount}).ok());
    EXPECT_TRUE(amount.isNull());
}

TEST_F(SelectInto, BindsByNameWithoutRegardToCaseAndByPosition)
{
    struct BindingCase {
        const char* sql;
        SqlParams params;
    };
    // The second case uses :mc twice with one bound null, and the last accepts @dm as a host
    // variable. With positional values, :code takes "02" and :least takes 2, which 2.25 exceeds.
    const std::vector<BindingCase> cases = {
        {"SELECT mc FROM yhda WHERE dm = :DM", {{"dm", "02"}}},
        {"SELECT mc FROM yhda WHERE dm = :dm AND (mc = :mc OR :mc IS NULL)", {{"dm", "02"}, {"mc", Value()}}},
        {"SELECT mc FROM yhda WHERE dm = ? AND je > ?", SqlParams::positional({"02", 2})},
        // Without names, named host variables take the values in order of first appearance.
        {"SELECT mc FROM yhda WHERE dm = :code AND je > :least", SqlParams::positional({"02", 2})},
        {"SELECT mc FROM yhda WHERE dm = @dm", {{"dm", "02"}}},
    };
    for (const BindingCase& c : cases) {
        Value name;
        const SqlStatus status = db.sqlca().selectInto(QString::fromUtf8(c.sql), c.params, {&name});
        EXPECT_TRUE(status.ok()) << c.sql << ": " << status.sqlErrText.toStdString();
        EXPECT_EQ(name, Value("乙")) << c.sql;
    }
}

TEST_F(SelectInto, RefusesMissingValuesAndMismatchedOutputs)
{
    // Passed to both failing calls below and checked after the last one.
    Value name = "kept";
    SqlStatus status = db.sqlca().selectInto(u"SELECT mc FROM yhda WHERE dm = :dm", {{"other", "01"}}, {&name});
    EXPECT_EQ(status.sqlDbCode, rt::dbcode::kUnboundHostVariable);
    // The message names the host variable that had no value, not the surplus one that was given.
    EXPECT_TRUE(status.sqlErrText.contains(u":dm"));

    Value code;
    status = db.sqlca().selectInto(u"SELECT dm, mc FROM yhda WHERE dm = '01'", {}, {&code});
    EXPECT_EQ(status.sqlCode, SqlStatus::kError);
    EXPECT_EQ(status.sqlDbCode, rt::dbcode::kBadStatement);
    // Two columns against one target: nothing is assigned, not even the first column that would
    // fit.
    EXPECT_TRUE(code.isNull());

    status = db.sqlca().selectInto(u"SELECT mc FROM nowhere", {}, {&name});
    EXPECT_EQ(status.sqlCode, SqlStatus::kError);
    EXPECT_TRUE(status.sqlErrText.contains(u"no such table"));
    EXPECT_EQ(name, Value("kept"));
}

} // namespace
