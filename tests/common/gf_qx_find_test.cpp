// The rights test of the navigation pages: one counting query, a message when the right
// is missing.
#include "schema_database.h"

#include "common/globals/app_globals.h"
#include "common/rights/gf_qx_find.h"

#include "ui/testing/ui_test_scope.h"

#include <gtest/gtest.h>

namespace {

// The one right on record belongs to 李四, and both its columns are stored with surrounding blanks,
// so a match depends on trimming the stored values.
class GfQxFind : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive a single test, so they are reset before and after each one;
        // otherwise a uname would leak into the next test.
        common::globals() = {};
        ASSERT_TRUE(db->execute(u"INSERT INTO qxb (dm, cdqx) VALUES (' 李四 ', '权限设置 ')").ok());
        ui.dialogs.acknowledgeOkMessages();
    }
    void TearDown() override { common::globals() = {}; }

    SchemaDatabase db;
    rt::testing::UiTestScope ui;
};

TEST_F(GfQxFind, AMissingRightIsToldAndRefused)
{
    common::globals().uname = QStringLiteral("张三");
    EXPECT_EQ(common::gf_qx_find(*db, QStringLiteral("权限设置")), 0);
    const auto messages = ui.dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("请注意:"));
    // The text puts one blank before the key and two after it.
    EXPECT_EQ(messages[0].text, QStringLiteral("你没有 权限设置  的权限!"));
    EXPECT_EQ(messages[0].icon, rt::MessageIcon::Information);
    EXPECT_EQ(messages[0].buttons, rt::MessageButtons::OK);
}

TEST_F(GfQxFind, AHeldRightPassesSilentlyWhateverBlanksTheStoredRowHas)
{
    // The user name carries a trailing blank here and still matches.
    common::globals().uname = QStringLiteral("李四 ");
    EXPECT_EQ(common::gf_qx_find(*db, QStringLiteral("权限设置")), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(GfQxFind, AKeyWithABlankOfItsOwnNeverMatches)
{
    // The key is compared as passed in, without trimming, while the stored value is trimmed; a
    // leading blank therefore can never match. It also shows up in the message as a second blank.
    common::globals().uname = QStringLiteral("李四");
    EXPECT_EQ(common::gf_qx_find(*db, QStringLiteral(" 权限设置")), 0);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你没有  权限设置  的权限!")});
}

TEST_F(GfQxFind, RightsThatCannotBeReadRefuse)
{
    common::globals().uname = QStringLiteral("李四");
    // With the table gone the count fails, and that is treated like a missing right: 0 and one
    // message.
    ASSERT_TRUE(db->execute(u"DROP TABLE qxb").ok());
    EXPECT_EQ(common::gf_qx_find(*db, QStringLiteral("权限设置")), 0);
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);
}

} // namespace
