#include "code_tables_database.h"

#include "masterdata/codes/code_list_page.h"
#include "masterdata/codes/register_code_windows.h"
#include "masterdata/codes/w_brelundsz.h"

#include "common/lists/uo_dwsort.h"
#include "common/log/register_system_procedures.h"

#include "schema_files.h"

#include "db/schema_installer.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

namespace masterdata::test {

void CodeTables::SetUp()
{
    common::globals() = {};
    common::globals().uname = QStringLiteral("管理员");
    common::globals().uxgqx = QStringLiteral("1");
    registerCodeWindows(rt::windowClasses());
    rt::Transaction& sqlca = rt::sqlca();
    ASSERT_TRUE(sqlca.connect(folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing).ok());
    const rt::SqlStatus installed = rt::installSchema(sqlca, schema::files());
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    common::registerSystemProcedures(sqlca, clock);
}

void CodeTables::TearDown()
{
    rt::testing::closeAllWindows();
    rt::sqlca().disconnect();
    common::globals() = {};
}

void CodeTables::exec(const QString& sql)
{
    ASSERT_FALSE(rt::sqlca().execute(sql).failed()) << sql.toStdString();
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

QString CodeTables::text(const QString& sql)
{
    rt::Value value;
    EXPECT_FALSE(rt::sqlca().selectInto(sql, {}, {&value}).failed()) << sql.toStdString();
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

QString CodeTables::codes(const QString& table, const QString& column)
{
    return text(QStringLiteral("SELECT coalesce(group_concat(%1, ','), '') FROM (SELECT %1 FROM %2 ORDER BY %1)")
                    .arg(column, table));
}

rt::Window& CodeTables::openWindow(const QString& className)
{
    EXPECT_EQ(rt::open(className), 1);
    window = rt::findWindow(className);
    return *window;
}

CodeListPage& CodeTables::page(const char* table)
{
    return *dynamic_cast<w_brelundsz&>(*window).page(table);
}

rt::list::ListStore& CodeTables::rows(const char* table)
{
    return *page(table).list()->store();
}

void CodeTables::press(const char* table, int button)
{
    window->triggerEvent(QString::fromLatin1(page(table).member().buttons[std::size_t(button)]),
                         QStringLiteral("clicked"));
}

} // namespace masterdata::test
