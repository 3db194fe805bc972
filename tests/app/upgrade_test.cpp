// The schema version check and upgrade on databases of the carried schema, made old by
// hand: a version that differs, footer columns, stock triggers and views missing or
// out of date.
#include "app/database_file.h"
#include "app/f_update.h"
#include "app/f_ver.h"
#include "db/schema_object.h"
#include "db/schema_statements.h"
#include "schema_files.h"

#include "db/transaction.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using SchemaFiles = QList<QPair<QString, QString>>;

// Each test runs on a database of its own: SetUp builds a new one from the carried schema files,
// the test spoils it through run or makeOld, and then calls f_ver or f_update on the same
// connection. The helpers read and write through db directly, so they also see changes that are
// not committed yet.
class SchemaUpgrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a database that did not open.
        ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::files()).ok());
    }

    // Reads one value as text. A NULL comes back as the word NULL, so an expectation can tell it
    // from an empty string. A failed read is reported but does not end the calling test.
    QString text(const QString& sql)
    {
        rt::Value value;
        const rt::SqlStatus read = db.selectInto(sql, {}, {&value});
        EXPECT_FALSE(read.failed()) << sql.toStdString() << ": " << read.sqlErrText.toStdString();
        return value.isNull() ? QStringLiteral("NULL") : value.toString();
    }

    // The schema version is kept in the database itself, in column bz of the reserved yhda row
    // 'zzsys'.
    QString version() { return text(QStringLiteral("SELECT bz FROM yhda WHERE orderno = 'zzsys'")); }

    // Runs one or more statements without committing them. The assertion ends only this helper, so
    // a calling test goes on after a failure, already marked as failed.
    void run(const QString& sql)
    {
        const rt::SqlStatus done = db.executeScript(sql);
        ASSERT_FALSE(done.failed()) << sql.toStdString() << ": " << done.sqlErrText.toStdString();
    }

    // A database as an earlier release left it.
    void makeOld()
    {
        // Of the three footer columns yw2 stays, so the upgrade meets both missing and present
        // ones. One view and the insert trigger are gone, while ywdjmx_del exists with a body that
        // does nothing; its SELECT 1 is the mark later checks look for.
        run(QStringLiteral("UPDATE yhda SET bz = 'V7.0.1' WHERE orderno = 'zzsys';"
                           "ALTER TABLE dwxx DROP COLUMN yw1; ALTER TABLE dwxx DROP COLUMN yw3;"
                           "DROP VIEW v_cx_ywdj; DROP TRIGGER ywdjmx_insert; DROP TRIGGER ywdjmx_del;"
                           "CREATE TRIGGER ywdjmx_del AFTER DELETE ON ywdjmx BEGIN SELECT 1; END;"));
        // A rollback returns to the last commit. Without this one it would also undo the ageing,
        // and a failed upgrade could not be seen to leave V7.0.1 behind.
        ASSERT_TRUE(db.commit().ok());
    }

    // The text of `object` as the database holds it.
    QString storedSql(const QString& object)
    {
        // SQLite keeps the text of each CREATE statement in sqlite_master, starting at CREATE and
        // without the closing semicolon.
        return text(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(object));
    }

    // Members are destroyed in reverse order, so db goes before the folder that holds its file is
    // removed.
    QTemporaryDir folder;
    rt::Transaction db;
};

TEST_F(SchemaUpgrade, ANewDatabaseHasItsReservedPartnersAndNeedsNoUpgrade)
{
    // In SQL, joining with a NULL gives NULL, so this one comparison also shows that neither
    // column is NULL.
    EXPECT_EQ(text(QStringLiteral("SELECT unit || '/' || khxz FROM yhda WHERE orderno = 'zzsys'")),
              QStringLiteral("默认/客户"));
    EXPECT_EQ(text(QStringLiteral("SELECT unit || '/' || khxz FROM yhda WHERE orderno = '零售'")),
              QStringLiteral("零售/客户"));
    // f_ver answers 1 when the stored version fits the program's and 0 when an upgrade is due.
    EXPECT_EQ(app::f_ver(db, app::kSchemaVersion), 1);
}

struct VersionCase {
    const char* name;
    // Put into the UPDATE as it stands, so a text value brings its own quotes and NULL can be
    // given bare.
    QString storedSql;  // value of bz, as SQL
    QString expected;   // the program's version
    int result;
};

// The test framework finds this by argument type and prints the case name instead of the bytes of
// the struct.
void PrintTo(const VersionCase& c, std::ostream* out)
{
    *out << c.name;
}

class VersionCheck : public SchemaUpgrade, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheck, ComparesExactly)
{
    // Not committed: f_ver reads through the same connection and sees the change anyway.
    run(QStringLiteral("UPDATE yhda SET bz = %1 WHERE orderno = 'zzsys'").arg(GetParam().storedSql));
    EXPECT_EQ(app::f_ver(db, GetParam().expected), GetParam().result);
}

// The comparison has no notion of older or newer: V9.0.0 differs just as an older version does,
// and so do another letter case and a trailing blank. A NULL in bz counts as V5.0.0, which gives 0
// against the current version and 1 against V5.0.0. A program without a version of its own accepts
// what is stored, here V1.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCheck,
    ::testing::Values(VersionCase{"Same", QStringLiteral("'V8.M.4'"), app::kSchemaVersion, 1},
                      VersionCase{"MissingIsFive", QStringLiteral("NULL"), app::kSchemaVersion, 0},
                      VersionCase{"MissingEqualsFive", QStringLiteral("NULL"), QStringLiteral("V5.0.0"), 1},
                      VersionCase{"OtherCase", QStringLiteral("'v8.m.4'"), app::kSchemaVersion, 0},
                      VersionCase{"TrailingBlank", QStringLiteral("'V8.M.4 '"), app::kSchemaVersion, 0},
                      VersionCase{"Newer", QStringLiteral("'V9.0.0'"), app::kSchemaVersion, 0},
                      VersionCase{"ProgramWithoutVersion", QStringLiteral("'V1'"), QString(), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemaUpgrade, WithoutTheSystemRowTheVersionAlwaysDiffers)
{
    // Here the whole row is gone, not only its bz as in the NULL cases.
    run(QStringLiteral("DELETE FROM yhda WHERE orderno = 'zzsys'"));
    EXPECT_EQ(app::f_ver(db, app::kSchemaVersion), 0);
}

TEST_F(SchemaUpgrade, AnOldDatabaseIsBroughtUpToTheVersion)
{
    makeOld();
    ASSERT_EQ(app::f_ver(db, app::kSchemaVersion), 0);
    // Takes the new version and the schema files as arguments, so other tests can hand it altered
    // files.
    const rt::SqlStatus upgraded = app::f_update(db, app::kSchemaVersion, schema::files());
    ASSERT_TRUE(upgraded.ok()) << upgraded.sqlErrText.toStdString();
    ASSERT_TRUE(db.rollback().ok());  // everything is committed by the upgrade itself

    EXPECT_EQ(version(), app::kSchemaVersion);
    EXPECT_EQ(app::f_ver(db, app::kSchemaVersion), 1) << "the next start does not upgrade";
    // makeOld dropped yw1 and yw3 and left yw2. A count of 3 means the missing two were added and
    // the present one did not get in the way.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM pragma_table_info('dwxx') WHERE name IN ('yw1', 'yw2', 'yw3')")),
              QStringLiteral("3"));

    // The triggers and views are the newest of the carried schema files, to the letter.
    const QStringList replaced = {QStringLiteral("ywdjmx_del"), QStringLiteral("ywdjmx_insert"),
                                  QStringLiteral("ywdjmx_update"), QStringLiteral("v_mc"), QStringLiteral("v_ywdj"),
                                  QStringLiteral("v_ywdj_cbdj"), QStringLiteral("v_cx_ywdj")};
    // Files are walked in order and insert overwrites, so the last statement for a name wins.
    // ywdjmx_del, for one, is made in more than one file, and just its final form may be in the
    // database.
    QHash<QString, QString> newest;
    for (const auto& file : schema::files()) {
        for (const QString& statement : rt::schemaStatements(file.second)) {
            const QString name = rt::schemaObjectOf(statement).name;
            if (replaced.contains(name))
                newest.insert(name, statement);
        }
    }
    int compared = 0;
    for (auto it = newest.cbegin(); it != newest.cend(); ++it) {
        // Counted so that the loop cannot pass by comparing too little: a name that no file makes
        // would leave 6 entries in newest, and the check against the 7 names in replaced would
        // fail.
        ++compared;
        // A statement cut from a file can carry comments in front and ends with a semicolon, while
        // the stored text has neither. Hence the comparison from the end, with the semicolon
        // added.
        EXPECT_TRUE(it.value().endsWith(storedSql(it.key()) + QLatin1Char(';'))) << it.key().toStdString();
    }
    EXPECT_EQ(compared, replaced.size());

    // Nothing here writes to spkc, so its row can only come from the recreated insert trigger. The
    // line has sl 2, ysje 300 and cbdj 8: stock shows 2/8, while v_ywdj shows this kind of
    // document, lx 41, with the sign turned, -2/-300.
    run(QStringLiteral("INSERT INTO spxx (spdm, orderno) VALUES ('P1', 'zzsys');"
                       "INSERT INTO ywdj (djhm, lx, orderno) VALUES ('XTH1', 41, '零售');"
                       "INSERT INTO ywdjmx (djhm, spdm, ckdm, lx, sl, zkdj, ysje, cbdj) VALUES ('XTH1', 'P1', '01', 41, 2, 150, 300, 8)"));
    EXPECT_EQ(text(QStringLiteral("SELECT sl || '/' || ysje FROM v_ywdj")), QStringLiteral("-2/-300"));
    EXPECT_EQ(text(QStringLiteral("SELECT sl || '/' || cbdj FROM spkc WHERE spdm = 'P1'")), QStringLiteral("2/8"));
}

TEST_F(SchemaUpgrade, ASecondRunIsHarmless)
{
    // Even the first run starts from a complete database, so the upgrade has to cope with columns,
    // triggers and views that already exist.
    ASSERT_TRUE(app::f_update(db, app::kSchemaVersion, schema::files()).ok());
    const rt::SqlStatus again = app::f_update(db, app::kSchemaVersion, schema::files());
    EXPECT_TRUE(again.ok()) << again.sqlErrText.toStdString();
    EXPECT_EQ(version(), app::kSchemaVersion);
}

struct BrokenCase {
    const char* name;
    // Edits the test's own list of files in place, before the upgrade gets it.
    std::function<void(SchemaFiles&)> breakFiles;
    const char* named;  // what the failure must name
};

void PrintTo(const BrokenCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedUpgrade : public SchemaUpgrade, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(FailedUpgrade, KeepsTheOldVersionAndSaysWhy)
{
    makeOld();
    // A copy, so the damage done by one case does not reach the carried files.
    SchemaFiles files = schema::files();
    GetParam().breakFiles(files);
    const rt::SqlStatus failed = app::f_update(db, app::kSchemaVersion, files);
    ASSERT_TRUE(failed.failed());
    EXPECT_TRUE(failed.sqlErrText.contains(QLatin1String(GetParam().named))) << failed.sqlErrText.toStdString();

    // SQLite can roll back changes to tables, views and triggers like changes to rows, so the
    // version, the added column and the replaced trigger can all return to what makeOld committed.
    EXPECT_EQ(version(), QStringLiteral("V7.0.1"));
    EXPECT_EQ(app::f_ver(db, app::kSchemaVersion), 0) << "the upgrade runs again next time";
    // Nothing of the upgrade stays: the column it added and the trigger it replaced.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM pragma_table_info('dwxx') WHERE name = 'yw1'")), QStringLiteral("0"));
    // SELECT 1 is the body makeOld wrote; the one from the schema files would have replaced it.
    EXPECT_TRUE(storedSql(QStringLiteral("ywdjmx_del")).contains(QLatin1String("SELECT 1")));
}

// Gives the text of the named file to change and stores the result in its place. A name that fits
// no file alters nothing; the upgrade would then succeed and the case would stop at its check for
// a failure.
void replaceFile(SchemaFiles& files, const QString& name, const std::function<QString(const QString&)>& change)
{
    for (auto& file : files) {
        if (file.first == name)
            file.second = change(file.second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedUpgrade,
    ::testing::Values(
        BrokenCase{"AViewThatDoesNotCompile",
                   [](SchemaFiles& files) {
                       // SQLite accepts a view over a table that does not exist and complains only
                       // when the view is used. The case therefore passes only if the upgrade
                       // notices a view that was created without an error.
                       replaceFile(files, QStringLiteral("050_views.sql"), [](const QString& text) {
                           return text + QStringLiteral("\nCREATE VIEW v_broken AS SELECT nothing FROM nowhere;\n");
                       });
                   },
                   "v_broken"},
        BrokenCase{"AStockTriggerNotCarried",
                   [](SchemaFiles& files) {
                       // The stock triggers are made in three files: the first, and the two
                       // that make them anew.
                       for (const char* name : {"020_stock.sql", "100_stock_kind_tests.sql", "240_stock_rounding.sql"})
                           replaceFile(files, QString::fromLatin1(name),
                                       [](const QString&) { return QStringLiteral("-- empty\n"); });
                   },
                   "ywdjmx_del"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemaUpgrade, TriggersAndViewsComeFromTheLastFileThatMakesThem)
{
    makeOld();
    // The appended file stands last, so its definitions must win over those of the same name
    // before it. v_mc now reads v_names, which means the upgrade has to have v_names in place by
    // the time v_mc is used.
    SchemaFiles files = schema::files();
    // A later file redefines a stock trigger and a view, makes a view that an earlier one
    // now reads, and makes and drops one more.
    files.append({QStringLiteral("900_later.sql"),
                  QStringLiteral("DROP TRIGGER ywdjmx_del;\n"
                                 "CREATE TRIGGER ywdjmx_del AFTER DELETE ON ywdjmx BEGIN SELECT 2; END;\n"
                                 "CREATE VIEW v_names AS SELECT spdl AS spdl, lbdm AS lbdm, lbmc AS lbmc FROM spxl;\n"
                                 "DROP VIEW v_mc;\n"
                                 "CREATE VIEW v_mc AS SELECT spdl || lbdm AS lb, lbmc AS mc FROM v_names;\n"
                                 "CREATE VIEW v_gone AS SELECT 1 AS x;\n"
                                 "DROP VIEW v_gone;\n")});
    const rt::SqlStatus upgraded = app::f_update(db, app::kSchemaVersion, files);
    ASSERT_TRUE(upgraded.ok()) << upgraded.sqlErrText.toStdString();

    // SELECT 2 comes from the appended file, SELECT 1 would be makeOld's leftover, and any other
    // body would be from an earlier schema file.
    EXPECT_TRUE(storedSql(QStringLiteral("ywdjmx_del")).contains(QLatin1String("SELECT 2")));
    EXPECT_TRUE(storedSql(QStringLiteral("v_mc")).contains(QLatin1String("FROM v_names")));
    // One view that is new in the last file, one that makeOld had dropped and one that the last
    // file does not touch.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('v_names', 'v_cx_ywdj', 'v_ywdj_cbdj')")),
              QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'v_gone'")), QStringLiteral("0"));
    // Proves that the views work and not just exist: the spxl row has to pass through v_names and
    // then v_mc to give its lbmc back as mc.
    run(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('1', '手机'); INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('1', '01', '直板')"));
    EXPECT_EQ(text(QStringLiteral("SELECT mc FROM v_mc")), QStringLiteral("直板"));
}

TEST(SchemaStatements, SemicolonsInsideBodiesLiteralsAndCommentsDoNotSplit)
{
    // Has semicolons in a line comment, a default value, a literal within a trigger body, the
    // body's own statements and a closing block comment. Only two of them all end a statement, and
    // the comment at the end makes no statement of its own.
    const QString script = QStringLiteral(
        "-- first; a comment\nCREATE TABLE a (x TEXT DEFAULT ';');\n"
        "CREATE TRIGGER t AFTER INSERT ON a BEGIN\n  UPDATE a SET x = 'b;c';\n  SELECT 1;\nEND;\n"
        "/* tail; */\n");
    const QStringList statements = rt::schemaStatements(script);
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(statements.size(), 2);
    // Only the end is checked here: a comment before a statement stays part of it, as the last
    // expectation of this test shows.
    EXPECT_TRUE(statements[0].endsWith(QLatin1String("DEFAULT ';');")));
    EXPECT_TRUE(statements[1].startsWith(QLatin1String("CREATE TRIGGER t")));
    EXPECT_TRUE(statements[1].endsWith(QLatin1String("END;")));

    // A last statement without its semicolon is one too.
    EXPECT_EQ(rt::schemaStatements(QStringLiteral("CREATE TABLE a (x);\n-- b\nCREATE TABLE b (y)\n")),
              (QStringList{QStringLiteral("CREATE TABLE a (x);"), QStringLiteral("-- b\nCREATE TABLE b (y)")}));
}

} // namespace
