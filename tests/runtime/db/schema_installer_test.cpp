#include "test_database.h"

#include "db/schema_installer.h"
#include "schema_files.h"

#include <gtest/gtest.h>

namespace {

using rt::Value;

TEST(SchemaInstaller, AppliesTheFilesInOrderInOneTransaction)
{
    TestDatabase db;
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
    EXPECT_EQ(committedRows(db.path(), "SELECT group_concat(n) FROM log"), QStringList{"4,40"});
}

TEST(SchemaInstaller, AFailingFileLeavesTheDatabaseEmptyAndIsNamed)
{
    TestDatabase db;
    const QList<QPair<QString, QString>> files = {
        {"010_a.sql", "CREATE TABLE a (n INTEGER);"},
        {"020_b.sql", "CREATE TABLE b (n INTEGER); CREATE INDEX b_m ON b (missing);"},
    };
    const rt::SqlStatus installed = rt::installSchema(db.sqlca(), files);
    EXPECT_TRUE(installed.failed());
    EXPECT_TRUE(installed.sqlErrText.startsWith(u"020_b.sql: ")) << installed.sqlErrText.toStdString();
    EXPECT_EQ(committedRows(db.path(), "SELECT count(*) FROM sqlite_master"), QStringList{"0"});
}

TEST(SchemaInstaller, InstallsTheProgramsSchemaWithItsStockTriggers)
{
    TestDatabase db;
    const rt::SqlStatus installed = rt::installSchema(db.sqlca(), schema::files());
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    Value triggers;
    ASSERT_TRUE(db.sqlca().selectInto(u"SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", {}, {&triggers}).ok());
    EXPECT_GE(triggers.toInteger(), 3);
}

} // namespace
