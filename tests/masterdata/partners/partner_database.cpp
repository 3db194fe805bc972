#include "partner_database.h"

#include "masterdata/partners/register_partner_windows.h"
#include "pickers/partners/register_partner_picker_windows.h"

#include "common/globals/app_globals.h"
#include "common/log/register_system_procedures.h"
#include "common/windows/register_common_windows.h"

#include "schema_files.h"

#include "db/schema_installer.h"
#include "db/sqlca.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"

void PartnerDatabase::SetUp()
{
    common::globals() = {};
    common::globals().uname = QStringLiteral("管理员");
    common::globals().uxgqx = QStringLiteral("1");
    masterdata::registerPartnerWindows(rt::windowClasses());
    pickers::registerPartnerPickerWindows(rt::windowClasses());
    common::registerCommonWindows(rt::windowClasses());
    rt::Transaction& sqlca = rt::sqlca();
    ASSERT_TRUE(
        sqlca.connect(folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing).ok());
    const rt::SqlStatus installed = rt::installSchema(sqlca, schema::files());
    ASSERT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
    common::registerSystemProcedures(sqlca, clock);
    ui.dialogs.acknowledgeOkMessages();
}

void PartnerDatabase::TearDown()
{
    rt::testing::closeAllWindows();
    rt::sqlca().disconnect();
    common::globals() = {};
}

void PartnerDatabase::exec(const QString& sql)
{
    ASSERT_FALSE(rt::sqlca().executeScript(sql).failed()) << sql.toStdString();
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

QString PartnerDatabase::text(const QString& sql)
{
    rt::Value value;
    EXPECT_FALSE(rt::sqlca().selectInto(sql, {}, {&value}).failed()) << sql.toStdString();
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

void PartnerDatabase::addPartner(const QString& code, const QString& name, const QString& nature)
{
    ASSERT_FALSE(rt::sqlca()
                     .execute(u"INSERT INTO yhda (orderno, unit, khxz) VALUES (:code, :name, :nature)",
                              {{QStringLiteral("code"), code},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("nature"), nature}})
                     .failed());
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

QStringList PartnerDatabase::logJobs()
{
    QStringList jobs;
    rt::SqlCursor cursor = rt::sqlca().query(u"SELECT JOB FROM LOG ORDER BY rowid");
    while (cursor.next())
        jobs.append(cursor.value(0).toString());
    return jobs;
}
