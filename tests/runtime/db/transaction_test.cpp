/*
 * Drives a Transaction through real SQLite files and checks what is stored, when it is stored and
 * which status comes back. Statements go in through db.sqlca(), while committed() reads the file
 * by its path and shows only what has been committed, so comparing the two tells pending from
 * stored. The tests go from commit, rollback and row counts to connecting, disconnecting,
 * automatic commit and backup, then to file modes and the messages shown for failures. Helpers for
 * the later groups stand just before the tests that use them.
 */
#include "test_database.h"

#include "db/failure_cause.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using rt::SqlParams;
using rt::SqlStatus;
using rt::Transaction;
using rt::Value;

// Each test gets its own database with the rows below already committed, so a rollback returns to
// them and not to an empty file.
class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows matter to the counts below. moves starts with ids 1 to 3, and the trigger adds
        // a row there for every insert into ywdjmx, which tells a statement's own rows and keys
        // from those of a trigger. The key from ywdjmx to ck is checked at once, and no line uses
        // a warehouse yet.
        db.exec("CREATE TABLE ck (ckdm VARCHAR(2) PRIMARY KEY, ckmc VARCHAR(20));"
                "CREATE TABLE ywdjmx (id INTEGER PRIMARY KEY AUTOINCREMENT, ckdm VARCHAR(2) REFERENCES ck (ckdm),"
                " spdm VARCHAR(30), sl DECIMAL(15,3));"
                "CREATE TABLE moves (id INTEGER PRIMARY KEY AUTOINCREMENT, spdm VARCHAR(30));"
                "INSERT INTO moves (spdm) VALUES ('a'), ('b'), ('c');"
                "CREATE TRIGGER ywdjmx_moves AFTER INSERT ON ywdjmx FOR EACH ROW"
                " BEGIN INSERT INTO moves (spdm) VALUES (NEW.spdm); END;"
                "INSERT INTO ck VALUES ('01', '总仓'), ('02', '门店');");
    }

    QStringList committed(const QString& sql) { return committedRows(db.path(), sql); }

    TestDatabase db;
};

// The setup leaves two warehouses, so 2 before the commit and 3 after it show the pending insert
// from the outside.
TEST_F(TransactionTest, NothingIsStoredUntilCommit)
{
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ck VALUES (:dm, :mc)", {{"dm", "03"}, {"mc", "三"}}).ok());
    EXPECT_EQ(committed("SELECT count(*) FROM ck"), QStringList{"2"});
    ASSERT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(committed("SELECT count(*) FROM ck"), QStringList{"3"});

    // After COMMIT the next statement opens the next transaction.
    ASSERT_TRUE(db.sqlca().execute(u"DELETE FROM ck WHERE ckdm = '03'").ok());
    // Undoes the delete alone; the insert belongs to the transaction committed before and stays.
    ASSERT_TRUE(db.sqlca().rollback().ok());
    EXPECT_EQ(committed("SELECT count(*) FROM ck"), QStringList{"3"});
}

// SQLite undoes only the failed statement by itself. The update before it stays pending until the
// explicit rollback, which is why a caller has to roll back after an error.
TEST_F(TransactionTest, RollbackAfterAFailedStatementRestoresTheLastCommitAndGoesOn)
{
    ASSERT_TRUE(db.sqlca().execute(u"UPDATE ck SET ckmc = 'changed' WHERE ckdm = '01'").ok());
    // '02' is in the table since the setup, so the primary key refuses it.
    const SqlStatus failed = db.sqlca().execute(u"INSERT INTO ck VALUES ('02', 'duplicate')");
    EXPECT_EQ(failed.sqlCode, SqlStatus::kError);
    // The extended result code, which tells a primary key from other constraints; plain
    // SQLITE_CONSTRAINT would not.
    EXPECT_EQ(failed.sqlDbCode, SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_FALSE(failed.sqlErrText.isEmpty());
    // The failure resets the count, which would otherwise still show the one row of the update.
    EXPECT_EQ(db.sqlca().sqlNRows(), 0);

    ASSERT_TRUE(db.sqlca().rollback().ok());
    Value name;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT ckmc FROM ck WHERE ckdm = '01'", {}, {&name}).ok());
    // The old name is back, so the successful update was undone along with the failed insert.
    EXPECT_EQ(name, Value("总仓"));

    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ck VALUES ('04', '四')").ok());
    ASSERT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(committed("SELECT ckmc FROM ck WHERE ckdm = '04'"), QStringList{"四"});
}

// Foreign key refusals carry the number 547 in place of SQLite's own code, both in the returned
// status and on the Transaction.
TEST_F(TransactionTest, AForeignKeyRefusalReports547)
{
    struct RefusalCase {
        const char* sql;
    };
    const std::vector<RefusalCase> cases = {
        {"INSERT INTO ywdjmx (ckdm, spdm, sl) VALUES ('99', 'x', 1)"},  // no such warehouse
        {"DELETE FROM ck WHERE ckdm = '01'"},                             // still used by a line
        {"UPDATE ck SET ckdm = '09' WHERE ckdm = '01'"},                  // re-keying a used code
    };
    // Puts '01' in use. Without this line the second and third cases would succeed, as nothing
    // would refer to the warehouse.
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (ckdm, spdm, sl) VALUES ('01', 'x', 1)").ok());
    ASSERT_TRUE(db.sqlca().commit().ok());
    // There is no rollback between the cases: a refused statement leaves the transaction usable
    // for the next one.
    for (const RefusalCase& c : cases) {
        const SqlStatus status = db.sqlca().execute(QString::fromUtf8(c.sql));
        EXPECT_EQ(status.sqlCode, SqlStatus::kError) << c.sql;
        EXPECT_EQ(status.sqlDbCode, rt::dbcode::kForeignKey) << c.sql;
        EXPECT_EQ(db.sqlca().sqlDbCode(), 547) << c.sql;
    }
    // No line uses '02', so the same kind of delete goes through. This rules out a key that
    // refuses every delete.
    EXPECT_TRUE(db.sqlca().execute(u"DELETE FROM ck WHERE ckdm = '02'").ok());
}

TEST_F(TransactionTest, AnIdentityKeyIsReadBackAfterInsertEvenWhenATriggerInserts)
{
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (ckdm, spdm, sl) VALUES (:ck, :sp, :sl)",
                                   {{"ck", "01"}, {"sp", "p1"}, {"sl", rt::decimalAtScale(rt::Decimal(2), 3)}})
                    .ok());
    // Has to be read before the next insert replaces it.
    const qint64 first = db.sqlca().lastInsertId();
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (ckdm, spdm, sl) VALUES ('01', 'p2', 1)").ok());
    const qint64 second = db.sqlca().lastInsertId();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);  // the trigger's rows in moves (4 and 5) do not count

    Value product;
    // The key read back finds the line just written, so it is the id of ywdjmx and not of moves.
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT spdm FROM ywdjmx WHERE id = :id", {{"id", second}}, {&product}).ok());
    EXPECT_EQ(product, Value("p2"));
}

// The cases share one transaction and depend on their order. The first changes ids 1 to 3, the
// copy with id > 2 then finds only id 3, and the last delete removes ids 1 and 2. Touching no row
// gives kNotFound, but CREATE TABLE stays kOk with a count of 0, since it has no rows to find.
TEST_F(TransactionTest, WritesCountTheirRowsAndTouchingNoneIs100)
{
    struct WriteCase {
        const char* sql;
        int code;
        qint64 rows;
    };
    const std::vector<WriteCase> cases = {
        {"UPDATE moves SET spdm = spdm || '!'", SqlStatus::kOk, 3},
        {"UPDATE moves SET spdm = 'x' WHERE id = 99", SqlStatus::kNotFound, 0},
        {"DELETE FROM moves WHERE id = 99", SqlStatus::kNotFound, 0},
        {"INSERT INTO moves (spdm) SELECT spdm FROM moves WHERE id > 2", SqlStatus::kOk, 1},
        {"DELETE FROM moves WHERE id <= 2", SqlStatus::kOk, 2},
        {"CREATE TABLE extra (a INTEGER)", SqlStatus::kOk, 0},
    };
    for (const WriteCase& c : cases) {
        const SqlStatus status = db.sqlca().execute(QString::fromUtf8(c.sql));
        EXPECT_EQ(status.sqlCode, c.code) << c.sql;
        EXPECT_EQ(status.sqlNRows, c.rows) << c.sql;
    }
    // A trigger's rows are not the statement's.
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (ckdm, spdm, sl) VALUES ('01', 'p', 1)").ok());
    // The trigger wrote a second row into moves, so a count of 2 would mean its work was added in.
    EXPECT_EQ(db.sqlca().sqlNRows(), 1);
}

// Transaction control written as SQL text has to act like the methods of the same name, in either
// letter case, with the optional WORK, and through execute as well as executeImmediate.
TEST_F(TransactionTest, StatementsWrittenAsCommitAndRollbackActAsSuch)
{
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ck VALUES ('05', '五')").ok());
    ASSERT_TRUE(db.sqlca().execute(u"commit").ok());
    ASSERT_TRUE(db.sqlca().execute(u"DELETE FROM ck WHERE ckdm = '05'").ok());
    ASSERT_TRUE(db.sqlca().executeImmediate(u"ROLLBACK WORK").ok());
    // The row is there because the commit stored the insert, and it remains because the delete
    // after it was never stored.
    EXPECT_EQ(committed("SELECT count(*) FROM ck WHERE ckdm = '05'"), QStringList{"1"});
    EXPECT_TRUE(db.sqlca().execute(u"BEGIN TRANSACTION").ok());
}

// execute takes exactly one statement and refuses the text with kBadStatement, unlike
// executeImmediate, which runs several in turn.
TEST_F(TransactionTest, RefusesTwoStatementsInOneEmbeddedStatement)
{
    const SqlStatus status = db.sqlca().execute(u"DELETE FROM moves; DELETE FROM ck");
    EXPECT_EQ(status.sqlDbCode, rt::dbcode::kBadStatement);
    EXPECT_EQ(committed("SELECT count(*) FROM moves"), QStringList{"3"});
    // What counts is a second statement, not the semicolon: a trailing comment is accepted.
    EXPECT_TRUE(db.sqlca().execute(u"DELETE FROM moves WHERE id = 1; -- a comment may follow").ok());
}

// Follows one file through closing, copying and reopening. The insert is left pending on purpose,
// so that only disconnect can have stored it.
TEST_F(TransactionTest, DisconnectCommitsAndTheFileCanBeCopiedAndReopened)
{
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ck VALUES ('06', '六')").ok());
    ASSERT_TRUE(db.sqlca().disconnect().ok());
    EXPECT_FALSE(db.sqlca().isConnected());
    EXPECT_EQ(db.sqlca().execute(u"SELECT 1").sqlDbCode, rt::dbcode::kNotConnected);

    const QString copy = db.folder() + QStringLiteral("/backup.db");
    // The copy is made while this connection is closed, and the single file has to hold the last
    // insert.
    ASSERT_TRUE(QFile::copy(db.path(), copy));
    EXPECT_EQ(committedRows(copy, "SELECT ckmc FROM ck WHERE ckdm = '06'"), QStringList{"六"});

    // Called without a path, connect goes back to the file used before.
    ASSERT_TRUE(db.sqlca().connect().ok()) << db.sqlca().sqlErrText().toStdString();
    EXPECT_EQ(db.sqlca().databasePath(), db.path());
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ywdjmx (ckdm, spdm, sl) VALUES ('99', 'x', 1)").failed());
    // SQLite keeps foreign key enforcement per connection, so every connect must switch it on;
    // without that, this insert would succeed.
    EXPECT_EQ(db.sqlca().sqlDbCode(), 547);  // foreign keys are on again
    EXPECT_TRUE(db.sqlca().execute(u"INSERT INTO ck VALUES ('07', '七')").ok());
}

TEST_F(TransactionTest, ADisconnectWhoseCommitFailsReportsItAndKeepsNothing)
{
    // A deferred key is needed here. The insert below succeeds, and the violation comes up only
    // when disconnect tries to commit.
    db.exec("CREATE TABLE lines (ckdm VARCHAR(2) REFERENCES ck (ckdm) DEFERRABLE INITIALLY DEFERRED)");
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO lines VALUES ('99')").ok());
    const SqlStatus status = db.sqlca().disconnect();
    EXPECT_EQ(status.sqlCode, SqlStatus::kError);
    EXPECT_EQ(status.sqlDbCode, rt::dbcode::kForeignKey);
    // The connection closes even though the commit failed, so the caller cannot retry; the pending
    // row is lost, as the count of 0 shows.
    EXPECT_FALSE(db.sqlca().isConnected());
    EXPECT_EQ(committed("SELECT count(*) FROM lines"), QStringList{"0"});
}

// Creating is left to OpenMode::CreateIfMissing. A plain connect to a file that has gone must
// fail, or the user would go on working in a new, empty database.
TEST_F(TransactionTest, ReconnectNeverCreatesAMissingFile)
{
    ASSERT_TRUE(db.sqlca().disconnect().ok());
    ASSERT_TRUE(QFile::remove(db.path()));
    const SqlStatus status = db.sqlca().connect();
    EXPECT_EQ(status.sqlCode, SqlStatus::kError);
    EXPECT_FALSE(status.sqlErrText.isEmpty());
    // Checked as well as the error, because a failed open could still leave an empty file behind.
    EXPECT_FALSE(QFile::exists(db.path()));
}

// Three refusals: a file with other content, a path without a file, and a Transaction that is
// already connected.
TEST_F(TransactionTest, ConnectRefusesWhatIsNoDatabaseAndASecondConnect)
{
    const QString notDatabase = db.folder() + QStringLiteral("/server.ini");
    QFile file(notDatabase);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[server]\nprintrow=4\n this is no database file, but long enough to look at its header");
    file.close();

    Transaction other;
    // Opening alone does not make SQLite read the file, so connect has to look at its content for
    // the error to come up here and not at the first query.
    EXPECT_EQ(other.connect(notDatabase).sqlCode, SqlStatus::kError);
    EXPECT_FALSE(other.isConnected());
    EXPECT_EQ(other.connect(db.folder() + QStringLiteral("/missing.db")).sqlCode, SqlStatus::kError);
    // After failed attempts the object is simply not connected, and statements report that.
    EXPECT_EQ(other.execute(u"SELECT 1").sqlDbCode, rt::dbcode::kNotConnected);
    EXPECT_EQ(db.sqlca().connect(db.path()).sqlCode, SqlStatus::kError);
    // A refused second connect must leave the working connection alone.
    EXPECT_TRUE(db.sqlca().isConnected());
}

// The destructor differs from disconnect: a Transaction that leaves its scope with pending work
// discards it, while disconnect commits.
TEST_F(TransactionTest, ATransactionThatGoesAwayRollsBack)
{
    {
        Transaction other;
        // A second connection to the same file. Its insert can take the write lock because the
        // setup has committed and db holds nothing pending.
        ASSERT_TRUE(other.connect(db.path()).ok());
        ASSERT_TRUE(other.execute(u"INSERT INTO moves (spdm) VALUES ('lost')").ok());
    }
    EXPECT_EQ(committed("SELECT count(*) FROM moves WHERE spdm = 'lost'"), QStringList{"0"});
}

// Covers both directions of the switch. After it is turned off again the update to 'y' is pending,
// so a reader of the file still finds 'x'.
TEST_F(TransactionTest, AutoCommitStoresEachStatementAtOnce)
{
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ck VALUES ('08', '八')").ok());
    ASSERT_TRUE(db.sqlca().setAutoCommit(true).ok());  // commits what is pending
    EXPECT_EQ(committed("SELECT count(*) FROM ck WHERE ckdm = '08'"), QStringList{"1"});
    ASSERT_TRUE(db.sqlca().execute(u"UPDATE ck SET ckmc = 'x' WHERE ckdm = '08'").ok());
    EXPECT_EQ(committed("SELECT ckmc FROM ck WHERE ckdm = '08'"), QStringList{"x"});
    ASSERT_TRUE(db.sqlca().setAutoCommit(false).ok());
    ASSERT_TRUE(db.sqlca().execute(u"UPDATE ck SET ckmc = 'y' WHERE ckdm = '08'").ok());
    EXPECT_EQ(committed("SELECT ckmc FROM ck WHERE ckdm = '08'"), QStringList{"x"});
}

} // namespace

namespace {

// The target already exists, holds no database and is read-only, so the backup has to replace the
// file whatever its content.
TEST_F(TransactionTest, BackupWritesAConsistentCopyAndStaysConnected)
{
    const QString target = db.folder() + QStringLiteral("/copy/rozovu.db");
    ASSERT_TRUE(QDir().mkpath(db.folder() + QStringLiteral("/copy")));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older copy");
    old.close();
    // An ordinary user cannot open this file for writing, so a backup that wrote into the old file
    // would fail here.
    QFile::setPermissions(target, QFileDevice::ReadOwner);

    db.exec("INSERT INTO ck VALUES ('03', '分店')");
    // Left uncommitted on purpose: '04' must be missing from the copy, while the committed '03'
    // must be in it.
    ASSERT_TRUE(db.sqlca().execute(u"INSERT INTO ck VALUES ('04', '未提交')").ok());
    ASSERT_TRUE(db.sqlca().backupTo(target).ok()) << db.sqlca().sqlErrText().toStdString();
    EXPECT_EQ(committedRows(target, "SELECT ckdm FROM ck ORDER BY ckdm"), QStringList({"01", "02", "03"}));
    // No partly written file may stay beside the finished copy.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".part")));

    // Still connected, the pending insert still pending.
    ASSERT_TRUE(db.sqlca().rollback().ok());
    // The two rows of the setup and '03'. The rollback took back '04', so the backup neither
    // committed nor lost the pending insert.
    EXPECT_EQ(committed("SELECT count(*) FROM ck"), QStringList({"3"}));
}

TEST_F(TransactionTest, AFailedBackupLeavesTheTargetAsItWas)
{
    // The folder does not exist, so the copy cannot even be started; the failure must come back as
    // a status and leave the connection open.
    const QString target = db.folder() + QStringLiteral("/no such folder/rozovu.db");
    const SqlStatus status = db.sqlca().backupTo(target);
    EXPECT_TRUE(status.failed());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(db.sqlca().isConnected());
}

} // namespace

namespace {

// The mode the program would give a new file in the usual setting, 0644; restored after.
class UsualUmask {
public:
    // umask returns the mask it replaces, which is kept for the destructor. With 022 a file
    // created with 0666 ends up as 0644, so an owner-only mode in the test cannot come from a
    // strict mask on the machine.
    UsualUmask() : m_before(::umask(022)) {}
    ~UsualUmask() { ::umask(m_before); }

private:
    // The mask applies to the whole process, so it has to be put back or later tests would create
    // their files under it.
    mode_t m_before;
};

// 0600 in octal, expected of newly created files.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// 0644 in octal, given to existing files to see whether it survives.
constexpr QFileDevice::Permissions kGroupReads = kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The mask covers all nine read, write and execute bits of owner, group and others, so an extra
// bit shows up as a difference instead of being dropped.
QFileDevice::Permissions modeOf(const QString& path)
{
    // The user's bits as the file system keeps them, without Qt's ReadUser copies.
    return QFile::permissions(path) & (kGroupReads | QFileDevice::WriteGroup | QFileDevice::WriteOther
                                       | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

TEST_F(TransactionTest, NewDatabaseFilesAndBackupsAreTheOwnersAloneAndOldFilesKeepTheirMode)
{
    // Set before the files below are created, since the mask takes effect at creation.
    const UsualUmask umask;
    const QString created = db.folder() + QStringLiteral("/new.db");
    Transaction fresh;
    ASSERT_TRUE(fresh.connect(created, Transaction::OpenMode::CreateIfMissing).ok());
    ASSERT_TRUE(fresh.execute(u"CREATE TABLE t (a INTEGER)").ok());
    ASSERT_TRUE(fresh.disconnect().ok());
    EXPECT_EQ(modeOf(created), kOwnerOnly);

    const QString backup = db.folder() + QStringLiteral("/backup.db");
    ASSERT_TRUE(db.sqlca().backupTo(backup).ok());
    EXPECT_EQ(modeOf(backup), kOwnerOnly);

    // Files that exist keep their mode: the database opened, a backup replaced.
    for (const QString& path : {created, backup})
        ASSERT_TRUE(QFile::setPermissions(path, kGroupReads));
    // CreateIfMissing on a file that exists must open it without tightening its mode.
    ASSERT_TRUE(fresh.connect(created, Transaction::OpenMode::CreateIfMissing).ok());
    ASSERT_TRUE(fresh.execute(u"INSERT INTO t VALUES (1)").ok());
    ASSERT_TRUE(fresh.disconnect().ok());
    // The content is new but the name is old, so the mode set on the earlier backup has to carry
    // over.
    ASSERT_TRUE(db.sqlca().backupTo(backup).ok());
    EXPECT_EQ(modeOf(created), kGroupReads);
    EXPECT_EQ(modeOf(backup), kGroupReads);
}

} // namespace

namespace {

// Each failure in the operator's words, from a real refusal where a test can make one.
TEST_F(TransactionTest, AFailureIsToldByItsCauseAndNeverInSqlitesEnglish)
{
    Transaction& sqlca = db.sqlca();
    ASSERT_TRUE(sqlca.executeScript(u"CREATE TABLE big (b BLOB)").ok());
    ASSERT_TRUE(sqlca.commit().ok());
    // Fixing the page limit at the present size makes the next growth fail with SQLITE_FULL, a
    // real refusal without filling a disk.
    rt::Value pages;
    ASSERT_TRUE(sqlca.selectInto(u"PRAGMA page_count", {}, {&pages}).ok());
    ASSERT_TRUE(sqlca.executeScript(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.toInteger())).ok());
    // 100000 bytes do not fit into the pages the small database already has, so the file would
    // have to grow.
    const SqlStatus full = sqlca.execute(u"INSERT INTO big VALUES (zeroblob(100000))");
    ASSERT_TRUE(full.failed());
    ASSERT_TRUE(sqlca.rollback().ok());
    // A successful rollback would normally replace the last status. lastFailure keeps the earlier
    // error, so a message can still be built after the rollback.
    EXPECT_EQ(sqlca.lastFailure().sqlDbCode, full.sqlDbCode);  // kept through the rollback
    EXPECT_EQ(rt::saveFailedText(sqlca.lastFailure()), QStringLiteral("数据保存失败!\n磁盘空间不足,不能保存!"));

    // Extended codes such as SQLITE_IOERR_WRITE get the same text as their basic code. A code
    // without a text of its own, here SQLITE_MISUSE, is shown by its symbol, and key violations
    // give an empty cause.
    const struct {
        int code;
        const char* cause;
    } causes[] = {
        {SQLITE_BUSY, "数据库正被其他操作员使用,请稍后再保存!"},
        {SQLITE_LOCKED_SHAREDCACHE, "数据库正被其他操作员使用,请稍后再保存!"},
        {SQLITE_READONLY, "数据库文件只读,不能保存!"},
        {SQLITE_READONLY_DIRECTORY, "数据库文件所在的文件夹只读,不能保存!"},
        {SQLITE_FULL, "磁盘空间不足,不能保存!"},
        {SQLITE_CORRUPT_INDEX, "数据库文件已损坏,请用备份恢复!"},
        {SQLITE_NOTADB, "该文件不是数据库文件或已损坏,请用备份恢复!"},
        {SQLITE_IOERR, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_IOERR_WRITE, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_IOERR_FSYNC, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_IOERR_DELETE, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_CANTOPEN, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_CANTOPEN_ISDIR, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_PERM, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_NOLFS, "数据库文件无法读写,请检查文件的权限和磁盘!"},
        {SQLITE_MISUSE, "数据库错误:SQLITE_MISUSE"},
        {rt::dbcode::kForeignKey, ""},
        {SQLITE_CONSTRAINT_UNIQUE, ""},
    };
    for (const auto& c : causes) {
        // Every code gets the same English message, wrong for nearly all of them, so the expected
        // text can come only from the code.
        const SqlStatus failed = SqlStatus::error(c.code, QStringLiteral("database disk image is malformed"));
        EXPECT_EQ(rt::failureCause(failed), QString::fromUtf8(c.cause)) << c.code;
    }
    // A box with nothing of its own to say: a trigger's guard in its words, a key taken without
    // the columns' labels in general words.
    EXPECT_EQ(rt::failureText(SqlStatus::error(SQLITE_CONSTRAINT_TRIGGER, QStringLiteral("该单据已审核"))),
              QStringLiteral("该单据已审核"));
    // With no other text to show, failureText falls back to a general sentence for a taken key.
    EXPECT_EQ(rt::failureText(SqlStatus::error(SQLITE_CONSTRAINT_UNIQUE, QStringLiteral("UNIQUE constraint failed"))),
              QStringLiteral("该记录已存在,不能重复保存!"));
    // The cause is empty here, so only the heading remains, without the line break that precedes a
    // cause in the disk-full case.
    EXPECT_EQ(rt::saveFailedText(SqlStatus::error(SQLITE_CONSTRAINT_UNIQUE, {})), QStringLiteral("数据保存失败!"));
    // The limit is 50 characters including the ellipsis: exactly 50 pass unchanged, while 10000
    // are cut to 49 plus the sign.
    EXPECT_EQ(rt::valueInMessage(QString(50, u'9')), QString(50, u'9'));
    EXPECT_EQ(rt::valueInMessage(QString(10000, u'9')), QString(49, u'9') + QStringLiteral("…"));
}

} // namespace
