// The company record reaches the globals as it is stored; an unreadable record leaves
// them alone.
#include "app/database_file.h"
#include "app/load_company_globals.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"

#include "db/transaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own folder and a database newly built from the carried schema. The globals
// are blanked before and after, because common::globals() is shared by the whole process and one
// test's company would otherwise show up in the next.
class CompanyGlobals : public ::testing::Test {
protected:
    void SetUp() override
    {
        common::globals() = {};
        ASSERT_TRUE(app::connectDatabase(db, folder.path(), schema::files()).ok());
    }
    void TearDown() override { common::globals() = {}; }

    // Declared before db, so it is destroyed after it: the folder is still there while the
    // connection goes.
    QTemporaryDir folder;
    rt::Transaction db;
};

TEST_F(CompanyGlobals, TheRowFillsTheCompanyGlobals)
{
    // There is no WHERE clause: the update relies on the schema having put a row into dwxx.
    ASSERT_TRUE(db.execute(u"UPDATE dwxx SET dwmc = '华信通讯', gsdm = 'A', sfzdjs = 1, qzd = 12.5,"
                           u" dwdz = '中山路1号', dwyb = '200001', lxdh = '021-1234', dwsh = 'TX1', khyh = '工行',"
                           u" yhzh = '6222', fzr = '赵', lxr = '钱', yw1 = NULL, yw2 = '', yw3 = '谢谢'")
                    .ok());
    ASSERT_TRUE(app::loadCompanyGlobals(db).ok());
    const common::AppGlobals& g = common::globals();
    EXPECT_EQ(g.ugsmc, QStringLiteral("华信通讯"));
    EXPECT_EQ(g.ugsdm, QStringLiteral("A"));
    EXPECT_EQ(g.u_sfzdjs, 1);
    EXPECT_EQ(g.ud_qzd.toString(), "12.50");
    EXPECT_EQ(g.ugsdz, QStringLiteral("中山路1号"));
    EXPECT_EQ(g.ugsyb, QStringLiteral("200001"));
    EXPECT_EQ(g.ulxdh, QStringLiteral("021-1234"));
    EXPECT_EQ(g.udwsh, QStringLiteral("TX1"));
    EXPECT_EQ(g.ukhyh, QStringLiteral("工行"));
    EXPECT_EQ(g.uyhzh, QStringLiteral("6222"));
    EXPECT_EQ(g.ufzr, QStringLiteral("赵"));
    EXPECT_EQ(g.ulxr, QStringLiteral("钱"));
    EXPECT_TRUE(g.uyw1.isNull()) << "a footer without value stays null";
    EXPECT_FALSE(g.uyw2.isNull()) << "an empty footer is not null";
    EXPECT_TRUE(g.uyw2.isEmpty());
    EXPECT_EQ(g.uyw3, QStringLiteral("谢谢"));
}

TEST_F(CompanyGlobals, AnUnreadableRecordLeavesThemAsTheyWere)
{
    common::globals().ugsmc = QStringLiteral("旧名");
    // Together with the schema's own row this makes two, and the load fails rather than choosing
    // one. With the table emptied below it reports notFound instead. The old name has to survive
    // both.
    ASSERT_TRUE(db.execute(u"INSERT INTO dwxx (dwmc, gsdm) VALUES ('另一家', 'B')").ok());
    EXPECT_FALSE(app::loadCompanyGlobals(db).ok());
    ASSERT_TRUE(db.execute(u"DELETE FROM dwxx").ok());
    EXPECT_TRUE(app::loadCompanyGlobals(db).notFound());
    EXPECT_EQ(common::globals().ugsmc, QStringLiteral("旧名"));
}

} // namespace
