/*
 * Builds and upgrades database schemas from ordered lists of named SQL texts, then checks the
 * objects, the rows and the record that are left. installSchema runs a whole list in one
 * transaction. upgradeSchema first compares the list with what the database records in schema_file
 * or, lacking a record, with the objects it holds, and applies what is missing. recordsEveryFile
 * answers from names and checksums alone. Most results are read back with committedRows through
 * the database path, so they show what was committed rather than what is pending.
 */
#include "test_database.h"

#include "db/schema_installer.h"
#include "schema_files.h"

#include <gtest/gtest.h>

namespace {

using rt::Value;

TEST(SchemaInstaller, AppliesTheFilesInOrderInOneTransaction)
{
    TestDatabase db;
    // The second file needs the table of the first, so the order matters. Its trigger must reach
    // SQLite as one statement even though semicolons end the lines inside its body.
    const QList<QPair<QString, QString>> files = {
        {"010_a.sql", "CREATE TABLE a (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER);"
                      "CREATE TABLE log (n INTEGER);"},
        {"020_b.sql", "-- a trigger: its body holds semicolons of its own\n"
                      "CREATE TRIGGER a_log AFTER INSERT ON a FOR EACH ROW BEGIN\n"
                      "  INSERT INTO log VALUES (NEW.n);\n"
                      "  INSERT INTO log VALUES (NEW.n * 10);\n"
                      "END;\n"
                      "INSERT INTO a (n) VALUES (4);"},
    };
    const rt::SqlStatus installed = rt::installSchema(db.sqlca(), files);
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    // Inserting 4 fires the trigger, which logs 4 and then 4 * 10 = 40.
    EXPECT_EQ(committedRows(db.path(), "SELECT group_concat(n) FROM log"), QStringList{"4,40"});
}

TEST(SchemaInstaller, AFailingFileLeavesTheDatabaseEmptyAndIsNamed)
{
    TestDatabase db;
    // The second file fails at its second statement, an index on a column that does not exist,
    // after both tables have been made.
    const QList<QPair<QString, QString>> files = {
        {"010_a.sql", "CREATE TABLE a (n INTEGER);"},
        {"020_b.sql", "CREATE TABLE b (n INTEGER); CREATE INDEX b_m ON b (missing);"},
    };
    const rt::SqlStatus installed = rt::installSchema(db.sqlca(), files);
    EXPECT_TRUE(installed.failed());
    // The file name comes before the database's message, so a failed install tells which file to
    // look at.
    EXPECT_TRUE(installed.sqlErrText.startsWith(u"020_b.sql: ")) << installed.sqlErrText.toStdString();
    // Zero objects means that table a of the earlier file was rolled back too, and that no record
    // table stayed behind.
    EXPECT_EQ(committedRows(db.path(), "SELECT count(*) FROM sqlite_master"), QStringList{"0"});
}

TEST(SchemaInstaller, InstallsTheProgramsSchemaWithItsStockTriggers)
{
    TestDatabase db;
    const rt::SqlStatus installed = rt::installSchema(db.sqlca(), schema::files());
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    Value triggers;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", {}, {&triggers}).ok());
    // A lower bound, so adding triggers to the schema does not break the test.
    EXPECT_GE(triggers.toInteger(), 3);
}

using SchemaFiles = QList<QPair<QString, QString>>;

// A database that an earlier release made: the files are in, none is recorded.
void makeUnrecorded(TestDatabase& db, const SchemaFiles& files)
{
    // The texts are run directly and not through installSchema, so nothing is written to
    // schema_file.
    for (const auto& file : files)
        db.exec(file.second);
}

TEST(SchemaUpgrade, AnUnrecordedDatabaseGetsOnlyTheFilesItsObjectsLack)
{
    TestDatabase db;
    const SchemaFiles old = {
        {"010_t.sql", "CREATE TABLE t (x INTEGER); CREATE INDEX t_x ON t (x);"},
        {"020_v.sql", "-- a view with its trigger\nCREATE VIEW v AS SELECT x FROM t;\n"
                      "CREATE TRIGGER v_ins INSTEAD OF INSERT ON v BEGIN INSERT INTO t VALUES (NEW.x); END;"},
        {"090_rows.sql", "INSERT INTO t VALUES (1);"},
    };
    makeUnrecorded(db, old);
    SchemaFiles files = old;
    // Inserted at 2, 3 and 4, which keeps 090_rows.sql last, as its number says.
    files.insert(2, {"030_u.sql", "CREATE TABLE u (y INTEGER);"});
    // The view v is already there but with another definition, so the file counts as lacking and
    // must be applied.
    files.insert(3, {"040_v2.sql", "DROP VIEW v; CREATE VIEW v AS SELECT x, x AS y FROM t;"});
    // The same trigger as 020_v.sql, written otherwise: held.
    files.insert(4, {"050_same.sql", "CREATE TRIGGER IF NOT EXISTS v_ins INSTEAD OF INSERT ON v\n"
                                     "BEGIN INSERT INTO t VALUES (NEW.x); END;"});

    const rt::SchemaUpgrade upgrade = rt::upgradeSchema(db.sqlca(), files);
    ASSERT_TRUE(upgrade.status.ok()) << upgrade.status.sqlErrText.toStdString();
    EXPECT_EQ(upgrade.applied, (QStringList{"030_u.sql", "040_v2.sql"}));
    // The rows file makes no object by which its presence could be seen. It is taken as already
    // run; a second run would give 2.
    EXPECT_EQ(committedRows(db.path(), "SELECT count(*) FROM t"), QStringList{"1"}) << "rows come with their release";
    // All six files are recorded though only two were run, so the next upgrade can go by the
    // record.
    EXPECT_EQ(committedRows(db.path(), "SELECT name FROM schema_file ORDER BY name"),
              (QStringList{"010_t.sql", "020_v.sql", "030_u.sql", "040_v2.sql", "050_same.sql", "090_rows.sql"}));

    // Recorded now: nothing again, and a file changed since is told, not applied.
    files[0].second += "\n-- changed";
    const rt::SchemaUpgrade again = rt::upgradeSchema(db.sqlca(), files);
    EXPECT_TRUE(again.status.ok());
    EXPECT_TRUE(again.applied.isEmpty());
    EXPECT_EQ(again.edited, QStringList{"010_t.sql"});
}

TEST(SchemaUpgrade, AnEmptyDatabaseGetsEveryFileAndAnotherProgramsIsLeftAlone)
{
    const SchemaFiles files = {{"010_t.sql", "CREATE TABLE t (x INTEGER);"}, {"090_rows.sql", "INSERT INTO t VALUES (1);"}};
    TestDatabase empty;
    // With no objects at all, the rows file is run as well, unlike in the unrecorded database
    // above.
    const rt::SchemaUpgrade built = rt::upgradeSchema(empty.sqlca(), files);
    ASSERT_TRUE(built.status.ok()) << built.status.sqlErrText.toStdString();
    EXPECT_EQ(built.applied, (QStringList{"010_t.sql", "090_rows.sql"}));
    EXPECT_EQ(committedRows(empty.path(), "SELECT count(*) FROM t"), QStringList{"1"});

    TestDatabase other;
    // The database holds objects, but none that the files make, so it is taken for another
    // program's.
    other.exec("CREATE TABLE accounts (id INTEGER);");
    const rt::SchemaUpgrade refused = rt::upgradeSchema(other.sqlca(), files);
    EXPECT_TRUE(refused.foreign);
    EXPECT_TRUE(refused.applied.isEmpty());
    // Not even the record table may be added to a database that is refused.
    EXPECT_EQ(committedRows(other.path(), "SELECT name FROM sqlite_master"), QStringList{"accounts"});
}

// What a start asks before it reads the texts: only a database that records every file
// with the checksum given holds them all.
TEST(SchemaUpgrade, RecordsEveryFileOnlyWhenEachIsRecordedWithItsChecksum)
{
    const SchemaFiles files = {{"010_t.sql", "CREATE TABLE t (x INTEGER);"}, {"020_u.sql", "CREATE TABLE u (y INTEGER);"}};
    // The same pair type as the files, but the second element now holds the checksum instead of
    // the text.
    SchemaFiles checksums;
    for (const auto& [name, text] : files)
        checksums.append({name, rt::schemaChecksum(text)});

    TestDatabase empty;
    EXPECT_FALSE(rt::recordsEveryFile(empty.sqlca(), checksums)) << "no record at all";

    // The objects are present, but the answer comes from the record, and there is none.
    TestDatabase unrecorded;
    makeUnrecorded(unrecorded, files);
    EXPECT_FALSE(rt::recordsEveryFile(unrecorded.sqlca(), checksums)) << "made by a release before the record";

    TestDatabase db;
    ASSERT_TRUE(rt::installSchema(db.sqlca(), files).ok());
    EXPECT_TRUE(rt::recordsEveryFile(db.sqlca(), checksums));
    // Files recorded beyond those asked for are ignored, so an older list still matches a newer
    // database.
    EXPECT_TRUE(rt::recordsEveryFile(db.sqlca(), checksums.mid(0, 1))) << "a later release's files do not count";

    SchemaFiles edited = checksums;
    edited[1].second = rt::schemaChecksum(files[1].second + "\n-- changed");
    EXPECT_FALSE(rt::recordsEveryFile(db.sqlca(), edited)) << "a file changed since";

    SchemaFiles longer = checksums;
    // The first two entries match; the one without a record is enough to make the answer false.
    longer.append({"030_v.sql", rt::schemaChecksum("CREATE TABLE v (z INTEGER);")});
    EXPECT_FALSE(rt::recordsEveryFile(db.sqlca(), longer)) << "a file the database lacks";
}

} // namespace
