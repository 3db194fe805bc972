// The database shared with other programs: the transaction holds no lock while it only
// reads, its writes lock the file from the first one to the next COMMIT or ROLLBACK, and
// another program's lock is waited for a few seconds, then reported.
#include "test_database.h"

#include "db/procedure_result.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using rt::SqlStatus;
using rt::Transaction;
using rt::Value;

// Another program on the same file: a plain SQLite connection that does not wait for a
// lock unless told to.
class OtherClient {
public:
    // Opens an existing file and creates none. No busy timeout is set, so a locked file answers
    // SQLITE_BUSY at once, which the tests use as their probe for a lock.
    explicit OtherClient(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherClient() { sqlite3_close(m_db); }

    // SQLite's result code of `sql`; its message is then message().
    int run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

private:
    sqlite3* m_db = nullptr;
};

class OtherClients : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec("CREATE TABLE bmxx (bmdm CHAR(3) PRIMARY KEY, bmmc VARCHAR(20), gsdm CHAR(1));"
                "INSERT INTO bmxx VALUES ('001', '销售部', ''), ('002', '维修部', '');");
        // p_count only reads, so a call to it must leave the file free. p_add writes, and fails on
        // a code already in the table because bmdm is the primary key.
        db.sqlca().procedures().add("p_count", {}, [](Transaction& tx, const QList<Value>&) {
            Value count;
            return rt::ProcedureResult::of(tx.selectInto(u"SELECT count(*) FROM bmxx", {}, {&count}));
        });
        db.sqlca().procedures().add("p_add", {"dm"}, [](Transaction& tx, const QList<Value>& args) {
            return rt::ProcedureResult::of(
                tx.execute(u"INSERT INTO bmxx VALUES (:dm, '', '')", {{"dm", args[0]}}));
        });
    }

    // Counts the rows as a reader outside db.sqlca() sees them: a row that is written but still
    // pending there is not included.
    QString count() const { return committedRows(db.path(), "SELECT count(*) FROM bmxx").value(0); }

    TestDatabase db;
    // Declared after db because it needs the path of the file. Members are destroyed in reverse
    // order, so this connection is closed before db goes.
    OtherClient other{db.path()};
};

struct ReadCase {
    const char* name;
    std::function<void(Transaction&)> read;
};

// Nothing ends the transaction between a read and the other program's insert, so a lock left
// behind by the read would show as SQLITE_BUSY.
TEST_F(OtherClients, AfterEveryKindOfReadAnotherProgramWritesAtOnce)
{
    const std::vector<ReadCase> reads = {
        {"select into",
         [](Transaction& tx) {
             Value name;
             EXPECT_TRUE(tx.selectInto(u"SELECT bmmc FROM bmxx WHERE bmdm = '001'", {}, {&name}).ok());
         }},
        {"cursor read to its end",
         [](Transaction& tx) {
             rt::SqlCursor cursor = tx.query(u"SELECT bmdm FROM bmxx");
             while (cursor.next()) {
             }
             // Running out of rows is reported as kNotFound, not as an error. Reaching the end
             // must release the file without a call to close().
             EXPECT_EQ(cursor.status().sqlCode, SqlStatus::kNotFound);
         }},
        {"cursor closed after its first row",
         [](Transaction& tx) {
             rt::SqlCursor cursor = tx.query(u"SELECT bmdm FROM bmxx");
             EXPECT_TRUE(cursor.next());
             // Rows are still unread here, so it is close() that has to let go of the file.
             cursor.close();
         }},
        {"dynamic select", [](Transaction& tx) { EXPECT_FALSE(tx.executeImmediate(u"SELECT * FROM bmxx").failed()); }},
        {"procedure that only reads", [](Transaction& tx) { EXPECT_TRUE(tx.call(u"p_count").status.ok()); }},
        {"commit after writing", [](Transaction& tx) {
             EXPECT_TRUE(tx.execute(u"UPDATE bmxx SET gsdm = '1'").ok());
             EXPECT_TRUE(tx.commit().ok());
         }},
        {"rollback after writing", [](Transaction& tx) {
             // Deletes the rows of the earlier rounds too; the count after this round is right
             // only if the rollback brings them all back.
             EXPECT_TRUE(tx.execute(u"DELETE FROM bmxx").ok());
             EXPECT_TRUE(tx.rollback().ok());
         }},
    };
    int code = 50;
    for (const ReadCase& c : reads) {
        c.read(db.sqlca());
        // code goes up as the key is built, so code - 50 is then the number of rows added so far:
        // the first round inserts '050' and expects 1, the seventh inserts '056' and expects 7.
        const QByteArray insert = QStringLiteral("INSERT INTO bmxx VALUES ('0%1', '试', '')").arg(code++).toUtf8();
        EXPECT_EQ(other.run(insert.constData()), SQLITE_OK) << c.name << ": " << other.message().toStdString();

        // The other program's row is there for the next read.
        Value found;
        ASSERT_TRUE(db.sqlca().selectInto(u"SELECT count(*) FROM bmxx WHERE bmmc = '试'", {}, {&found}).ok());
        EXPECT_EQ(found.toInteger(), code - 50) << c.name;
    }
}

TEST_F(OtherClients, OwnWritesLockTheFileUntilCommitOrRollback)
{
    struct EndCase {
        const char* name;
        const char* code;
        std::function<SqlStatus(Transaction&)> end;
        const char* countAfter;
    };
    // The counts build on each other from the two rows of SetUp: 003 is committed and makes 3, 004
    // is rolled back and leaves 3, 005 is committed and makes 4.
    const std::vector<EndCase> ends = {
        {"COMMIT", "003", [](Transaction& tx) { return tx.commit(); }, "3"},
        {"ROLLBACK", "004", [](Transaction& tx) { return tx.rollback(); }, "3"},
        {"COMMIT as dynamic text", "005", [](Transaction& tx) { return tx.executeImmediate(u"COMMIT WORK"); }, "4"},
    };
    for (const EndCase& c : ends) {
        const QString dm = QString::fromLatin1(c.code);
        ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO bmxx VALUES (:dm, '', '')", {{"dm", dm}}).ok());
        // A read after the write is inside it and sees it.
        Value own;
        ASSERT_TRUE(db.sqlca().selectInto(u"SELECT count(*) FROM bmxx WHERE bmdm = :dm", {{"dm", dm}}, {&own}).ok());
        EXPECT_EQ(own.toInteger(), 1) << c.name;
        // The refused update shows the lock is held; the same kind of update after the end of the
        // transaction shows it is gone.
        EXPECT_EQ(other.run("UPDATE bmxx SET gsdm = 'x'"), SQLITE_BUSY) << c.name;

        ASSERT_TRUE(c.end(db.sqlca()).ok()) << c.name;
        EXPECT_EQ(other.run("UPDATE bmxx SET gsdm = ''"), SQLITE_OK) << c.name << ": " << other.message().toStdString();
        EXPECT_EQ(count(), QString::fromLatin1(c.countAfter)) << c.name;
    }
}

TEST_F(OtherClients, AProcedureThatWritesPendsUntilCommitAndAFailedOneKeepsNothing)
{
    ASSERT_TRUE(db.sqlca().call(u"p_add", rt::SqlParams::positional({Value("003")})).status.ok());
    // Still the two rows of SetUp: the call succeeded, but its row is pending until the commit
    // below.
    EXPECT_EQ(count(), QStringLiteral("2"));
    EXPECT_EQ(other.run("DELETE FROM bmxx"), SQLITE_BUSY);
    ASSERT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(count(), QStringLiteral("3"));

    // A duplicate key: nothing stays pending and the file is free.
    EXPECT_TRUE(db.sqlca().call(u"p_add", rt::SqlParams::positional({Value("003")})).status.failed());
    // No commit or rollback comes before this insert, so it succeeds only if the failed call gave
    // up its write lock by itself.
    EXPECT_EQ(other.run("INSERT INTO bmxx VALUES ('004', '', '')"), SQLITE_OK) << other.message().toStdString();
}

TEST_F(OtherClients, ACursorOpenAcrossACommitReadsOnAndLetsGoAtItsEnd)
{
    rt::SqlCursor cursor = db.sqlca().query(u"SELECT bmdm FROM bmxx ORDER BY bmdm");
    ASSERT_TRUE(cursor.next());
    // The cursor stands on 001 while the row it reads next is changed and committed on the same
    // connection. The commit must reach the file although the cursor is still open.
    ASSERT_TRUE(db.sqlca().execute(u"UPDATE bmxx SET gsdm = '1' WHERE bmdm = '002'").ok());
    ASSERT_TRUE(db.sqlca().commit().ok()) << db.sqlca().sqlErrText().toStdString();
    EXPECT_EQ(committedRows(db.path(), "SELECT gsdm FROM bmxx WHERE bmdm = '002'"), QStringList{"1"});
    // While it is open no other program can commit.
    EXPECT_EQ(other.run("DELETE FROM bmxx"), SQLITE_BUSY);
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.value(0).toString(), QStringLiteral("002"));
    // Finding no third row ends the read, and with it the lock that refused the other program's
    // DELETE above. The cursor itself is not closed first.
    EXPECT_FALSE(cursor.next());
    EXPECT_EQ(other.run("DELETE FROM bmxx WHERE bmdm = '001'"), SQLITE_OK) << other.message().toStdString();
}

TEST_F(OtherClients, AnotherProgramsLockIsWaitedForThenReportedAsFailure)
{
    // Released while the write waits: the write goes through.
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    // The other connection is used from this thread only while the main thread waits in execute();
    // the join comes before its next use.
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.run("COMMIT");
    });
    const SqlStatus waited = db.sqlca().execute(u"INSERT INTO bmxx VALUES ('003', '', '')");
    // Joined before the ASSERT below, which may leave the test: destroying a thread that is still
    // joinable would end the whole program.
    release.join();
    EXPECT_TRUE(waited.ok()) << waited.sqlErrText.toStdString();
    ASSERT_TRUE(db.sqlca().commit().ok());

    // Held on: the write fails after the wait, the transaction still works afterwards.
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE"), SQLITE_OK);
    QElapsedTimer timer;
    timer.start();
    const SqlStatus refused = db.sqlca().execute(u"INSERT INTO bmxx VALUES ('004', '', '')");
    EXPECT_EQ(refused.sqlCode, SqlStatus::kError);
    EXPECT_EQ(refused.sqlErrText, QStringLiteral("database is locked"));
    // Only a lower bound is checked. An error returned at once would give the same code and text,
    // so the elapsed time is what proves the wait.
    EXPECT_GE(timer.elapsed(), 2000);
    ASSERT_EQ(other.run("ROLLBACK"), SQLITE_OK);
    // The same key as in the refused insert: it succeeds only if that attempt left no row behind.
    // The count is then 4, for 001 to 004.
    EXPECT_TRUE(db.sqlca().execute(u"INSERT INTO bmxx VALUES ('004', '', '')").ok());
    EXPECT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(count(), QStringLiteral("4"));
}

} // namespace
