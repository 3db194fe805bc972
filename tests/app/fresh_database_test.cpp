// What a new installation ships: the first operator logs in with the empty password and
// holds every right; a code in use is refused with 547 in the program's own connection.
#include "app/database_file.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"
#include "common/rights/gf_qx_find.h"
#include "common/rights/login_check.h"

#include "db/transaction.h"
#include "ui/testing/ui_test_scope.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FreshDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive a test, so they are reset before and after it; otherwise the user
        // name set in one would carry over to the next.
        common::globals() = {};
        ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::files()).ok());
    }
    void TearDown() override { common::globals() = {}; }

    // Declared before db, so it is destroyed after it: the connection goes before the folder with
    // its database file is removed.
    QTemporaryDir folder;
    rt::Transaction db;
    rt::testing::UiTestScope ui;
};

TEST_F(FreshDatabase, TheFirstOperatorLogsInWithoutPasswordAndMayDoEverything)
{
    const common::LoginCheck check = common::checkLogin(db, QStringLiteral("管理员"), QString());
    EXPECT_EQ(check.matches, 1);
    EXPECT_EQ(check.modifyRight(), QStringLiteral("1"));

    // The rights lookup gets no user as an argument, so the name is put into the globals before it
    // is called.
    common::globals().uname = QStringLiteral("管理员");
    for (const char* right : {"基础信息", "往来单位信息", "初始化管理", "期初银行帐户金额", "销售录入",
                              "客户对帐单0", "商品库存数量查询", "权限设置", "退出"})
        EXPECT_EQ(common::gf_qx_find(db, QString::fromUtf8(right)), 1) << right;
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(FreshDatabase, ACodeInUseIsRefusedAs547)
{
    // This one row refers to both the partner 零售 and the warehouse 01, so it blocks the delete as
    // well as the change of code below. The insert succeeds only because a new database already
    // holds both.
    ASSERT_TRUE(db.execute(u"INSERT INTO ywdj (djhm, lx, orderno, ckdm) VALUES ('XS1', 2, '零售', '01')").ok());
    for (const char16_t* statement : {u"DELETE FROM yhda WHERE orderno = '零售'",
                                      u"UPDATE ckxx SET ckdm = '09' WHERE ckdm = '01'"}) {
        const rt::SqlStatus refused = db.execute(statement);
        EXPECT_TRUE(refused.failed());
        EXPECT_EQ(refused.sqlDbCode, rt::dbcode::kForeignKey);
    }
    // Read back to show that the refused delete left the row in place.
    rt::Value kept;
    db.selectInto(u"SELECT count(*) FROM yhda WHERE orderno = '零售'", {}, {&kept});
    EXPECT_EQ(kept.toInteger(), 1);
}

} // namespace
