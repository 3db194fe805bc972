/*
 * Gives each test its own database file in a temporary folder and a known operator, and resets the
 * shared globals afterwards. SetUp() connects before it installs the schema and registers the
 * procedures; the SQL helpers then work on that one shared connection, with codes() and logged()
 * building their queries for text().
 */
#include "masterdata_test.h"

#include "common/log/register_system_procedures.h"

#include "schema_files.h"

#include "db/schema_installer.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_functions.h"

namespace masterdata::test {

void MasterdataTest::SetUp()
{
    common::globals() = {};
    common::globals().uname = QStringLiteral("管理员");
    common::globals().uxgqx = QStringLiteral("1");
    rt::Transaction& sqlca = rt::sqlca();
    ASSERT_TRUE(sqlca.connect(folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing).ok());
    const rt::SqlStatus installed = rt::installSchema(sqlca, schema::files());
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    common::registerSystemProcedures(sqlca, clock);
}

void MasterdataTest::TearDown()
{
    // Windows close while the connection is still open, so whatever their closing runs can still
    // reach the database.
    rt::testing::closeAllWindows();
    rt::sqlca().disconnect();
    common::globals() = {};
}

void MasterdataTest::exec(const QString& sql)
{
    ASSERT_FALSE(rt::sqlca().execute(sql).failed()) << sql.toStdString();
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

QString MasterdataTest::text(const QString& sql)
{
    rt::Value value;
    EXPECT_FALSE(rt::sqlca().selectInto(sql, {}, {&value}).failed()) << sql.toStdString();
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

QString MasterdataTest::codes(const QString& table, const QString& column)
{
    // The inner SELECT sorts before the join: stored codes 03 and 01 give "01,03". coalesce()
    // turns an empty table into "", which text() would otherwise report as "NULL".
    return text(QStringLiteral("SELECT coalesce(group_concat(%1, ','), '') FROM (SELECT %1 FROM %2 ORDER BY %1)")
                    .arg(column, table));
}

QString MasterdataTest::logged()
{
    return text(QStringLiteral("SELECT coalesce(group_concat(JOB, '|'), '') FROM (SELECT JOB FROM LOG ORDER BY rowid)"));
}

rt::Window& MasterdataTest::openWindow(const QString& className)
{
    EXPECT_EQ(rt::open(className), 1);
    // A later call replaces this pointer, so it tracks only the last window opened.
    window = rt::findWindow(className);
    return *window;
}

} // namespace masterdata::test
