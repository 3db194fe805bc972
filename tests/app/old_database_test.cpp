// A rozovu.db made by the release before the departments' table (the fixture
// fixtures/database_before_departments.sql, with rows) is brought up to the carried
// schema when the program connects to it, in place and keeping its rows.
#include "app/database_file.h"
#include "committed_rows.h"
#include "schema_files.h"

#include "db/schema_installer.h"
#include "db/transaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using SchemaFiles = QList<QPair<QString, QString>>;

// Every table, column, index, view and trigger, as SQLite keeps it.
QStringList schemaOf(const QString& path)
{
    return committedRows(path, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
}

// Every row of every table of the fixture, table by table.
QStringList contentOf(const QString& path, const QStringList& tables)
{
    QStringList content;
    for (const QString& table : tables) {
        for (const QString& row : committedRows(path, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
            content.append(table + QLatin1Char(':') + row);
    }
    return content;
}

class OldDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile fixture(QStringLiteral(SOURCE_ROOT "/tests/app/fixtures/database_before_departments.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly)) << fixture.fileName().toStdString();
        // Made as another program would have made it: no function of ours is needed.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int made = sqlite3_exec(db, fixture.readAll().constData(), nullptr, nullptr, &error);
        EXPECT_EQ(made, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        tables = committedRows(path(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        ASSERT_FALSE(tables.contains(QStringLiteral("bmxx")));
        oldSchema = schemaOf(path());
        oldContent = contentOf(path(), tables);
    }

    QString path() const { return app::databasePath(folder.path()); }

    QTemporaryDir folder;
    QStringList tables;
    QStringList oldSchema;
    QStringList oldContent;
    rt::Transaction db;
};

TEST_F(OldDatabase, GetsEverythingAFreshDatabaseHoldsAndKeepsItsRows)
{
    const rt::SqlStatus connected = app::connectDatabase(db, folder.path(), schema::files());
    ASSERT_TRUE(connected.ok()) << connected.sqlErrText.toStdString();

    QTemporaryDir freshFolder;
    rt::Transaction fresh;
    ASSERT_TRUE(app::connectDatabase(fresh, freshFolder.path(), schema::files()).ok());
    EXPECT_EQ(schemaOf(path()), schemaOf(app::databasePath(freshFolder.path())));
    EXPECT_EQ(contentOf(path(), tables), oldContent);

    // The departments' table takes a row, and the stock triggers still count.
    ASSERT_TRUE(db.execute(u"INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('007', '销售部', '')").ok());
    ASSERT_TRUE(db.execute(u"INSERT INTO ywdjmx (djhm, spdm, ckdm, lx, sl, zkdj, ysje) "
                           u"VALUES ('XS20240302001', 'P001', '01', 2, 2, 1599, 3198)").ok());
    ASSERT_TRUE(db.commit().ok());
    EXPECT_EQ(committedRows(path(), QStringLiteral("SELECT bmdm, bmmc FROM bmxx")), QStringList{QStringLiteral("007|销售部")});
    EXPECT_EQ(committedRows(path(), QStringLiteral("SELECT sl FROM spkc WHERE spdm = 'P001' AND ckdm = '01'")),
              QStringList{QStringLiteral("7")});
}

TEST_F(OldDatabase, ASecondStartAppliesNothingAndWritesNothing)
{
    ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::files()).ok());
    ASSERT_TRUE(db.disconnect().ok());

    // Another program holds the write lock: a start that needs nothing only reads.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(db.connect(path()).ok());
    const rt::SchemaUpgrade again = rt::upgradeSchema(db, schema::files());
    EXPECT_TRUE(again.status.ok()) << again.status.sqlErrText.toStdString();
    EXPECT_TRUE(again.applied.isEmpty()) << again.applied.join(u' ').toStdString();
    EXPECT_TRUE(again.edited.isEmpty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(OldDatabase, AFailingFileLeavesItAsItWasAndNamesTheFileAndTheStatement)
{
    SchemaFiles files = schema::files();
    files.append({QStringLiteral("999_broken.sql"),
                  QStringLiteral("CREATE TABLE extra (x);\n-- the refused one\nINSERT INTO nowhere VALUES (1);")});
    const rt::SqlStatus failed = app::connectDatabase(db, folder.path(), files);
    ASSERT_TRUE(failed.failed());
    EXPECT_TRUE(failed.sqlErrText.contains(QLatin1String("999_broken.sql: INSERT INTO nowhere VALUES (1);: no such table: nowhere")))
        << failed.sqlErrText.toStdString();
    EXPECT_FALSE(db.isConnected());
    EXPECT_EQ(schemaOf(path()), oldSchema);
    EXPECT_EQ(contentOf(path(), tables), oldContent);

    // Mended, the next start goes through.
    files.removeLast();
    EXPECT_TRUE(app::connectDatabase(db, folder.path(), files).ok());
}

} // namespace
