// The dates a connection's reads make are remembered by the connection alone: they go when it
// closes, and when the time zone their local times were made in is no longer the system's.
#include "test_database.h"

#include "../value/time_zone_guard.h"

#include "db/date_cache.h"
#include "value/date_text.h"

#include <gtest/gtest.h>

namespace {

using rt::Value;

// The values of every row of `sql`, column by column, as a cursor reads them.
QList<Value> readAll(rt::Transaction& sqlca, QStringView sql)
{
    QList<Value> values;
    rt::SqlCursor cursor = sqlca.query(sql);
    while (cursor.next()) {
        for (int column = 0; column < cursor.columnCount(); ++column)
            values.append(cursor.value(column));
    }
    EXPECT_FALSE(cursor.status().failed()) << cursor.status().sqlErrText.toStdString();
    return values;
}

TEST(ConnectionDates, AreForgottenWhenTheConnectionClosesAndNotSharedWithAnother)
{
    TestDatabase db;
    db.exec("CREATE TABLE ywdj (rq DATETIME, jzrq DATE); INSERT INTO ywdj VALUES ('2021-03-15 08:30:00', '2021-03-16')");
    rt::Transaction& sqlca = db.sqlca();
    EXPECT_EQ(readAll(sqlca, u"SELECT rq, jzrq FROM ywdj"),
              (QList<Value>{Value(QDateTime(QDate(2021, 3, 15), QTime(8, 30))), Value(QDate(2021, 3, 16))}));
    EXPECT_EQ(sqlca.dates().startOfDay(QDate(2021, 3, 16)), QDate(2021, 3, 16).startOfDay());
    EXPECT_FALSE(sqlca.dates().isEmpty());

    rt::Transaction other;
    ASSERT_TRUE(other.connect(db.path()).ok());
    EXPECT_TRUE(other.dates().isEmpty());

    ASSERT_TRUE(sqlca.disconnect().ok());
    EXPECT_TRUE(sqlca.dates().isEmpty());

    // Opened again on another file, it reads that file's dates afresh.
    const QString otherFile = db.folder() + QStringLiteral("/other.db");
    ASSERT_TRUE(sqlca.connect(otherFile, rt::Transaction::OpenMode::CreateIfMissing).ok());
    EXPECT_TRUE(sqlca.dates().isEmpty());
    ASSERT_TRUE(sqlca.executeScript(u"CREATE TABLE ywdj (rq DATETIME); INSERT INTO ywdj VALUES ('2022-01-02 03:04:05')").ok());
    EXPECT_EQ(readAll(sqlca, u"SELECT rq FROM ywdj"), (QList<Value>{Value(QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5)))}));
}

// São Paulo's clocks went from 23:59:59 on 2018-11-03 straight to 01:00 on 2018-11-04: the
// same text and the same day are other local times there than in UTC.
TEST(ConnectionDates, ReadAfterAChangeOfTimeZoneAreTheNewZones)
{
    TestDatabase db;
    db.exec("CREATE TABLE ywdj (rq DATETIME); INSERT INTO ywdj VALUES ('2018-11-04 00:30:00')");
    const QDate day(2018, 11, 4);
    rt::Transaction& sqlca = db.sqlca();
    QList<Value> inUtc;
    {
        const TimeZoneGuard utc("UTC");
        inUtc = readAll(sqlca, u"SELECT rq FROM ywdj");
        EXPECT_EQ(sqlca.dates().startOfDay(day).time(), QTime(0, 0));
    }
    const TimeZoneGuard zone("America/Sao_Paulo");
    if (!localClockSkipsMidnight(day))
        GTEST_SKIP() << "no zone data for America/Sao_Paulo";
    const QDateTime there = rt::parseDateTimeText(u"2018-11-04 00:30:00").value_or(QDateTime());
    ASSERT_NE(inUtc.value(0).toDateTime().toString(Qt::ISODate).toStdString(), there.toString(Qt::ISODate).toStdString());
    const QList<Value> inSaoPaulo = readAll(sqlca, u"SELECT rq FROM ywdj");
    ASSERT_EQ(inSaoPaulo.size(), 1);
    EXPECT_EQ(inSaoPaulo[0].toDateTime().toString(Qt::ISODate).toStdString(), there.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(sqlca.dates().startOfDay(day).time(), QTime(1, 0));
}

} // namespace
