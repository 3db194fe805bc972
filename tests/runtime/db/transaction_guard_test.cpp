/*
 * Checks that a guard on the stack turns several inserts into one unit: leaving the scope rolls
 * back unless commit succeeded. Each test puts the guard in an inner block, so that its destructor
 * has run before the stored rows are read through the file's path.
 */
#include "test_database.h"

#include "db/transaction_guard.h"

#include <gtest/gtest.h>

namespace {

using rt::TransactionGuard;
using rt::Value;

class TransactionGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The deferred key lets a line with an unknown djhm be inserted, so the error appears only
        // at COMMIT; an immediate key would fail the insert instead.
        db.exec("CREATE TABLE ywdj (djhm VARCHAR(30) PRIMARY KEY);"
                "CREATE TABLE ywdjmx (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                " djhm VARCHAR(30) REFERENCES ywdj (djhm) DEFERRABLE INITIALLY DEFERRED);");
    }

    QStringList committed(const char* sql) { return committedRows(db.path(), QString::fromUtf8(sql)); }

    TestDatabase db;
};

TEST_F(TransactionGuardTest, LeavingTheScopeWithoutCommitRollsBack)
{
    {
        TransactionGuard save(db.sqlca());
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdj VALUES ('XS001')").ok());
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (djhm) VALUES ('XS001')").ok());
        // A later list fails: the save returns early.
    }
    EXPECT_EQ(committed("SELECT count(*) FROM ywdj"), QStringList{"0"});
    // Read on the guard's own connection, which would still see the rows if they were merely
    // pending.
    Value count;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT count(*) FROM ywdjmx", {}, {&count}).ok());
    EXPECT_EQ(count, Value(qint64(0)));
}

TEST_F(TransactionGuardTest, CommitStoresEveryListOfTheSave)
{
    {
        TransactionGuard save(db.sqlca());
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdj VALUES ('XS001')").ok());
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (djhm) VALUES ('XS001')").ok());
        EXPECT_TRUE(save.commit());
        EXPECT_TRUE(save.isDone());
    }
    EXPECT_EQ(committed("SELECT count(*) FROM ywdjmx"), QStringList{"1"});
}

TEST_F(TransactionGuardTest, AFailedCommitReportsFalseAndStillRollsBack)
{
    {
        TransactionGuard save(db.sqlca());
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdj VALUES ('XS002')").ok());
        // The deferred key is checked only at COMMIT.
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (djhm) VALUES ('missing')").ok());
        EXPECT_FALSE(save.commit());
        EXPECT_EQ(db.sqlca().sqlDbCode(), rt::dbcode::kForeignKey);
        // A failed commit leaves the guard in charge, so its destructor still rolls back.
        EXPECT_FALSE(save.isDone());
    }
    EXPECT_EQ(committed("SELECT count(*) FROM ywdj"), QStringList{"0"});
    // Shows that no broken transaction is left behind on the connection.
    EXPECT_TRUE(db.sqlca().execute(u"INSERT INTO ywdj VALUES ('XS003')").ok());
    EXPECT_TRUE(db.sqlca().commit().ok());
}

} // namespace
