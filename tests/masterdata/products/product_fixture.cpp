#include "product_fixture.h"

#include "masterdata/categories/register_category_windows.h"
#include "masterdata/origins/register_origin_windows.h"
#include "masterdata/products/register_product_windows.h"

#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"

#include "schema_files.h"

#include "db/schema_installer.h"
#include "db/sqlca.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"

#include <QAbstractButton>

void ProductFixture::SetUp()
{
    common::globals() = {};
    common::globals().uname = QStringLiteral("管理员");
    common::globals().uxgqx = QStringLiteral("1");
    masterdata::registerProductWindows(rt::windowClasses());
    masterdata::registerCategoryWindows(rt::windowClasses());
    masterdata::registerOriginWindows(rt::windowClasses());
    rt::Transaction& sqlca = rt::sqlca();
    ASSERT_TRUE(sqlca.connect(folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing).ok());
    const rt::SqlStatus installed = rt::installSchema(sqlca, schema::files());
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    common::registerSystemProcedures(sqlca, clock);
}

void ProductFixture::TearDown()
{
    rt::testing::closeAllWindows();
    rt::sqlca().disconnect();
    common::globals() = {};
}

void ProductFixture::exec(const QString& sql)
{
    ASSERT_FALSE(rt::sqlca().execute(sql).failed()) << sql.toStdString();
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

QString ProductFixture::text(const QString& sql)
{
    rt::Value value;
    EXPECT_FALSE(rt::sqlca().selectInto(sql, {}, {&value}).failed()) << sql.toStdString();
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

void ProductFixture::seedCategories()
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件')"));
    exec(QStringLiteral("INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '直板'), ('01', '002', '翻盖'),"
                        " ('02', '001', '耳机')"));
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('M1', '华强厂')"));
}

rt::list::ListControl& ProductFixture::list(rt::Window& window, const char* name)
{
    return *window.control<rt::list::ListControl>(QString::fromLatin1(name));
}

rt::list::ListStore& ProductFixture::rows(rt::Window& window, const char* name)
{
    return *list(window, name).store();
}

void ProductFixture::click(rt::Window& window, const char* control)
{
    window.triggerEvent(QString::fromLatin1(control), QStringLiteral("clicked"));
}

void ProductFixture::pressFormButton(rt::list::ListControl& form, const char* name)
{
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}
