// The reserved partner rows: made when missing, never changed when there.
#include "app/database_file.h"
#include "app/f_insertkh.h"
#include "schema_files.h"

#include "db/transaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a folder and a database of its own, so rows deleted or changed in one never show
// in another.
class InsertPartner : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::files()).ok()); }

    // Joins both columns so that one comparison checks them together; a null result reads as
    // "none".
    QString partner(const QString& code)
    {
        rt::Value value;
        db.selectInto(u"SELECT unit || '/' || khxz FROM yhda WHERE orderno = :code",
                      {{QStringLiteral("code"), code}}, {&value});
        return value.isNull() ? QStringLiteral("none") : value.toString();
    }

    // Declared before db, so it is destroyed after it: the folder goes only once the transaction
    // object is gone.
    QTemporaryDir folder;
    rt::Transaction db;
};

TEST_F(InsertPartner, AMissingRowIsMadeAndCommitted)
{
    ASSERT_TRUE(db.execute(u"DELETE FROM yhda WHERE orderno = 'zzsys'").ok());
    ASSERT_TRUE(db.commit().ok());
    app::f_insertkh(db, QStringLiteral("zzsys"), QStringLiteral("默认"));
    // Drops what is uncommitted, so the row is found below only if f_insertkh committed it.
    ASSERT_TRUE(db.rollback().ok());
    EXPECT_EQ(partner(QStringLiteral("zzsys")), QStringLiteral("默认/客户"));
}

TEST_F(InsertPartner, AnExistingRowStaysAsItIsAndNothingIsCommitted)
{
    ASSERT_TRUE(db.execute(u"UPDATE yhda SET unit = '散客', khxz = '客户|供应' WHERE orderno = '零售'").ok());
    ASSERT_TRUE(db.commit().ok());
    // Left uncommitted as a probe: a commit inside f_insertkh would keep this row and make the
    // count 1.
    ASSERT_TRUE(db.execute(u"INSERT INTO ckxx (ckdm) VALUES ('02')").ok());
    app::f_insertkh(db, QStringLiteral("零售"), QStringLiteral("零售"));
    ASSERT_TRUE(db.rollback().ok());
    EXPECT_EQ(partner(QStringLiteral("零售")), QStringLiteral("散客/客户|供应"));
    rt::Value pending;
    db.selectInto(u"SELECT count(*) FROM ckxx WHERE ckdm = '02'", {}, {&pending});
    EXPECT_EQ(pending.toInteger(), 0);
}

} // namespace
