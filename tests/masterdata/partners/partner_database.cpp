/*
 * Shared groundwork for the partner tests: window registration on top of the base fixture, and
 * helpers that reach the database through the one global connection, `rt::sqlca()`.
 */
#include "partner_database.h"

#include "masterdata/partners/register_partner_windows.h"
#include "pickers/partners/register_partner_picker_windows.h"

#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"
#include "ui/window_classes.h"

void PartnerDatabase::SetUp()
{
    test::MasterDataFixture::SetUp();
    masterdata::registerPartnerWindows(rt::windowClasses());
    pickers::registerPartnerPickerWindows(rt::windowClasses());
    common::registerCommonWindows(rt::windowClasses());
    ui.dialogs.acknowledgeOkMessages();
}

QString PartnerDatabase::text(const QString& sql)
{
    rt::Value value;
    // EXPECT only records a failed select, with its SQL; the helper still returns a string.
    EXPECT_FALSE(rt::sqlca().selectInto(sql, {}, {&value}).failed()) << sql.toStdString();
    // The word keeps a null column distinct from an empty string.
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

void PartnerDatabase::addPartner(const QString& code, const QString& name, const QString& nature)
{
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_FALSE(rt::sqlca()
                     .execute(u"INSERT INTO yhda (orderno, unit, khxz) VALUES (:code, :name, :nature)",
                              {{QStringLiteral("code"), code},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("nature"), nature}})
                     .failed());
    // Once committed, the row survives a later rollback on this connection.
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
