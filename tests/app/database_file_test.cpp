/*
 * Runs app::connectDatabase on throwaway folders: building a missing or empty database, opening a
 * finished one, adding a schema file it lacks, and refusing a foreign or broken one. The schema is
 * handed in by the test, which can therefore pass the carried files, an empty list, a counted
 * reader or files made to fail. Results are read from the returned status, from the file on disk
 * and from queries. Each folder is declared before the connections that use it, so they are
 * destroyed while it still exists.
 */
#include "app/database_file.h"
#include "schema_files.h"

#include "db/schema_installer.h"
#include "db/transaction.h"
#include "value/value.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <vector>

namespace {

// `table` is pasted into the statement as it stands, so a caller can add a condition after the
// name, as the check for the first operator does further down.
qint64 countRows(rt::Transaction& db, const QString& table)
{
    rt::Value count;
    db.selectInto(QStringLiteral("SELECT count(*) FROM ") + table, {}, {&count});
    return count.toInteger();
}

TEST(DatabaseFile, AMissingDatabaseIsBuiltFromTheCarriedSchema)
{
    QTemporaryDir folder;
    rt::Transaction db;
    // Under umask 022 an ordinary new file is readable by everyone. Setting it here means the
    // owner-only mode checked below has to come from connectDatabase and not from a strict umask
    // in the tester's shell.
    const mode_t umaskBefore = ::umask(022);
    ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::files()).ok());
    ::umask(umaskBefore);
    EXPECT_TRUE(QFile::exists(app::databasePath(folder.path())));
    // The business and the password hashes are no other local user's to read.
    EXPECT_EQ(QFile::permissions(app::databasePath(folder.path())) & ~QFileDevice::Permissions(0x0F00),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const char* table : {"ywdj", "ywdjmx", "xjdj", "spkc"})
        EXPECT_EQ(countRows(db, QString::fromUtf8(table)), 0) << table;

    // The stock triggers are live in the program's own connection too.
    ASSERT_TRUE(db.execute(u"INSERT INTO ywdjmx(djhm, spdm, ckdm, sl, zkdj, lx) "
                           u"VALUES ('JH1', 'P1', '01', 10, 12.5, 1)").ok());
    // Only ywdjmx was written, so a row in spkc must come from a trigger: 10 received at 12.5 into
    // empty stock gives a quantity of 10 and a cost of 12.5000, kept to four decimals.
    rt::Value sl, cbdj;
    ASSERT_TRUE(db.selectInto(u"SELECT sl, cbdj FROM spkc WHERE spdm = 'P1'", {}, {&sl, &cbdj}).ok());
    EXPECT_EQ(sl.toDecimal(), rt::Decimal(10));
    EXPECT_EQ(cbdj.toDecimal().toString(), "12.5000");
}

TEST(DatabaseFile, AnExistingDatabaseIsOpenedAsItIs)
{
    QTemporaryDir folder;
    {
        rt::Transaction db;
        ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::files()).ok());
        ASSERT_TRUE(db.execute(u"INSERT INTO ywdj(djhm, lx) VALUES ('XS1', 2)").ok());
        // The row has to be committed to outlast this connection, which ends with the block.
        ASSERT_TRUE(db.commit().ok());
    }
    rt::Transaction again;
    // With an empty file list nothing could be built, so finding the row again shows that the
    // stored database itself was opened.
    ASSERT_TRUE(app::connectDatabase(again, folder.path(), {}).ok());
    EXPECT_EQ(countRows(again, QStringLiteral("ywdj")), 1);
}

// A start knows the files by their checksums first: the texts are read to build a new
// database or to bring one up, never to open one that holds them all.
TEST(DatabaseFile, TheTextsAreReadOnlyWhenTheDatabaseLacksAFile)
{
    QTemporaryDir folder;
    int reads = 0;
    QList<QPair<QString, QString>> files = schema::files();
    // Captures by reference: the count runs on through all three connections, and the file
    // appended to `files` later is seen by the same reader.
    const auto countedFiles = [&] { ++reads; return files; };
    {
        rt::Transaction db;
        ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::checksums(), countedFiles).ok());
        EXPECT_EQ(reads, 1) << "built from the texts";
    }
    {
        rt::Transaction db;
        ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::checksums(), countedFiles).ok());
        EXPECT_EQ(reads, 1) << "held: opened without reading them";
    }
    files.append({QStringLiteral("999_later.sql"), QStringLiteral("CREATE TABLE later_table (n INTEGER);")});
    QList<QPair<QString, QString>> checksums = schema::checksums();
    // The checksum is made by the same function the installer's side offers, and both lists grow
    // at the end, so they keep the same order.
    checksums.append({files.last().first, rt::schemaChecksum(files.last().second)});
    rt::Transaction db;
    ASSERT_TRUE(app::connectDatabase(db, folder.path(), checksums, countedFiles).ok());
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(countRows(db, QStringLiteral("later_table")), 0) << "the file it lacked is applied";
}

TEST(DatabaseFile, AnEmptyFileOrEmptyDatabaseIsBuiltLikeAMissingOne)
{
    // `make` prepares the file before the connection is tried. It returns void, as the ASSERT
    // inside needs; a failure there ends only the lambda, not the test.
    struct EmptyCase {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const std::vector<EmptyCase> cases = {
        {"zero bytes", [](const QString& path) { QFile file(path); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); }},
        {"empty database of another tool", [](const QString& path) {
             rt::Transaction tool;
             ASSERT_TRUE(tool.connect(path, rt::Transaction::OpenMode::CreateIfMissing).ok());
             // Setting the version makes SQLite write its header, so this file is a real database
             // with no tables, unlike the one of zero bytes.
             ASSERT_TRUE(tool.execute(u"PRAGMA user_version = 7").ok());
             ASSERT_TRUE(tool.disconnect().ok());
         }},
    };
    for (const EmptyCase& c : cases) {
        QTemporaryDir folder;
        const mode_t umaskBefore = ::umask(022);
        c.make(app::databasePath(folder.path()));
        ::umask(umaskBefore);
        rt::Transaction db;
        const rt::SqlStatus connected = app::connectDatabase(db, folder.path(), schema::files());
        ASSERT_TRUE(connected.ok()) << c.name << ": " << connected.sqlErrText.toStdString();
        // The first operator is there to log in.
        EXPECT_EQ(countRows(db, QStringLiteral("password WHERE xm = '管理员'")), 1) << c.name;
        EXPECT_EQ(countRows(db, QStringLiteral("ywdj")), 0) << c.name;
        // As private as a database made new, whatever mode the empty file had.
        EXPECT_EQ(QFile::permissions(app::databasePath(folder.path())) & ~QFileDevice::Permissions(0x0F00),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << c.name;
    }
}

TEST(DatabaseFile, AnotherProgramsDatabaseIsRefusedAndLeftAsItIs)
{
    QTemporaryDir folder;
    const QString path = app::databasePath(folder.path());
    {
        rt::Transaction tool;
        ASSERT_TRUE(tool.connect(path, rt::Transaction::OpenMode::CreateIfMissing).ok());
        ASSERT_TRUE(tool.execute(u"CREATE TABLE accounts (id INTEGER)").ok());
        ASSERT_TRUE(tool.disconnect().ok());
    }
    rt::Transaction db;
    const rt::SqlStatus refused = app::connectDatabase(db, folder.path(), schema::files());
    EXPECT_TRUE(refused.failed());
    EXPECT_EQ(refused.sqlErrText, path + QStringLiteral(" 不是本系统的数据库文件"));
    EXPECT_FALSE(db.isConnected());
    rt::Transaction again;
    ASSERT_TRUE(again.connect(path).ok());
    // sqlite_master has a row for each table, index, view and trigger. A count of 1 means the
    // foreign table is still there and nothing was added beside it.
    EXPECT_EQ(countRows(again, QStringLiteral("sqlite_master")), 1);
}

TEST(DatabaseFile, AFailedInstallationLeavesNoDatabaseBehind)
{
    QTemporaryDir folder;
    rt::Transaction db;
    // The first file succeeds and the second fails, because its trigger names a table that does
    // not exist. The failure thus comes when part of the schema is already in place, and the
    // half-built file, under its own name or with .new, has to be gone.
    const QList<QPair<QString, QString>> broken = {
        {QStringLiteral("010_ok.sql"), QStringLiteral("CREATE TABLE a(x INTEGER);")},
        {QStringLiteral("020_bad.sql"), QStringLiteral("CREATE TRIGGER t AFTER INSERT ON missing BEGIN SELECT 1; END;")},
    };
    const rt::SqlStatus status = app::connectDatabase(db, folder.path(), broken);
    EXPECT_TRUE(status.failed());
    EXPECT_TRUE(status.sqlErrText.contains(QStringLiteral("020_bad.sql"))) << status.sqlErrText.toStdString();
    EXPECT_FALSE(QFile::exists(app::databasePath(folder.path())));
    EXPECT_FALSE(QFile::exists(app::databasePath(folder.path()) + QStringLiteral(".new")));
    EXPECT_FALSE(db.isConnected());
}

} // namespace
