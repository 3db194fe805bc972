/*
 * Gives each test based on MaintenanceTest a new database and puts the process back afterwards.
 * SetUp fills the globals, registers the windows, enters the temporary folder, then connects,
 * installs the schema and registers the system procedures, which need the open connection. The
 * transaction and the globals are process-wide, so text and exec see the same connection as the
 * windows under test.
 */
#include "maintenance_database.h"

#include "schema_files.h"

#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"
#include "common/maintenance/register_maintenance_windows.h"
#include "common/windows/register_common_windows.h"

#include "db/schema_installer.h"
#include "db/sqlca.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"

#include <QDir>

void MaintenanceTest::SetUp()
{
    common::globals() = {};
    common::globals().uname = QStringLiteral("管理员");
    common::globals().uxgqx = QStringLiteral("1");
    common::registerCommonWindows(rt::windowClasses());
    common::registerMaintenanceWindows(rt::windowClasses());
    m_previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    rt::Transaction& sqlca = rt::sqlca();
    ASSERT_TRUE(sqlca.connect(m_folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing).ok());
    const rt::SqlStatus installed = rt::installSchema(sqlca, schema::files());
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    common::registerSystemProcedures(sqlca, clock);
}

void MaintenanceTest::TearDown()
{
    // Windows go while the connection is still open, and the folder is left before its
    // QTemporaryDir is destroyed.
    rt::testing::closeAllWindows();
    rt::sqlca().disconnect();
    QDir::setCurrent(m_previousFolder);
    common::globals() = {};
}

QString MaintenanceTest::text(const QString& sql)
{
    rt::Value value;
    const rt::SqlStatus read = rt::sqlca().selectInto(sql, {}, {&value});
    EXPECT_FALSE(read.failed()) << sql.toStdString() << ": " << read.sqlErrText.toStdString();
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

void MaintenanceTest::exec(const QString& sql)
{
    const rt::SqlStatus done = rt::sqlca().execute(sql);
    ASSERT_FALSE(done.failed()) << sql.toStdString() << ": " << done.sqlErrText.toStdString();
    // Without the commit, a rollback in a test would take the prepared rows along.
    ASSERT_TRUE(rt::sqlca().commit().ok());
}
