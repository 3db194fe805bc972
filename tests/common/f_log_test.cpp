// The operation log: p_log stamps the row, f_log commits whatever happened.
#include "schema_database.h"

#include "common/log/f_log.h"
#include "common/log/register_system_procedures.h"

#include "value/manual_clock.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new database and a clock that stands at 14:30:15, so the LOGINDATE stamped by
// the registered procedure can be compared to the second.
class OperationLog : public ::testing::Test {
protected:
    void SetUp() override { common::registerSystemProcedures(*db, clock); }

    rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
    SchemaDatabase db;
};

TEST_F(OperationLog, ATextWithQuotesIsStoredExactlyAndCommitted)
{
    const QString job = QStringLiteral("客户'信息\"维护成功'); DROP TABLE LOG; --");
    common::f_log(*db, QStringLiteral("管理员"), job);
    // The rollback drops whatever is still uncommitted, so a row that can be read after it proves
    // that f_log committed.
    ASSERT_TRUE(db->rollback().ok());
    EXPECT_EQ(db.text(QStringLiteral("SELECT JOB FROM LOG")), job);
    EXPECT_EQ(db.text(QStringLiteral("SELECT LOGINID FROM LOG")), QStringLiteral("管理员"));
    EXPECT_EQ(db.text(QStringLiteral("SELECT LOGINDATE FROM LOG")), QStringLiteral("2024-03-05 14:30:15"));
}

TEST_F(OperationLog, ItCommitsWorkPendingBeforeIt)
{
    // This insert stays uncommitted until f_log runs, so it can outlive the rollback below only
    // through the commit made in f_log.
    ASSERT_TRUE(db->execute(u"INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库')").ok());
    common::f_log(*db, QStringLiteral("管理员"), QStringLiteral("仓库信息维护成功"));
    ASSERT_TRUE(db->rollback().ok());
    EXPECT_EQ(db.text(QStringLiteral("SELECT count(*) FROM ckxx WHERE ckdm = '02'")), QStringLiteral("1"));
}

TEST_F(OperationLog, ARefusedRowIsLostWithoutAFuss)
{
    ASSERT_TRUE(db->execute(u"INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库')").ok());
    // Without the LOG table the log row cannot be stored. The ckxx row must still be there after
    // the rollback, so f_log has to commit even when its own row failed.
    ASSERT_TRUE(db->execute(u"DROP TABLE LOG").ok());
    common::f_log(*db, QStringLiteral("管理员"), QStringLiteral("仓库信息维护失败"));
    ASSERT_TRUE(db->rollback().ok());
    EXPECT_EQ(db.text(QStringLiteral("SELECT count(*) FROM ckxx WHERE ckdm = '02'")), QStringLiteral("1"));
}

} // namespace
