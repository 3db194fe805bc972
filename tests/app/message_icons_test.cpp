// The icon of each box as the operator meets it: a box given only a title and a text shows the
// information icon, one given an icon shows that one. The windows open as the menu opens them,
// with the first operator logged in on a new database; a button is clicked as the operator
// clicks it.
#include "logged_in_fixture.h"

#include "common/globals/app_globals.h"

#include "ui/dialog_request.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct IconCase {
    const char* window;
    const char* button;
    const char* text;
    rt::MessageIcon icon;
};

class MessageIcons : public app_tests::LoggedInOnANewDatabase,
                     public ::testing::WithParamInterface<IconCase> {};

// Without the modify right: the lists' 删除, the profit list's 保存.
TEST_P(MessageIcons, ARefusalForWantOfTheRightShowsTheIconItIsGiven)
{
    const IconCase& c = GetParam();
    rt::testing::UiTestScope ui;
    ui.dialogs.acknowledgeOkMessages();
    ASSERT_EQ(rt::open(QString::fromLatin1(c.window)), 1);
    rt::Window* window = rt::findWindow(QString::fromLatin1(c.window));
    ASSERT_NE(window, nullptr);
    common::globals().uxgqx = QStringLiteral("0");
    auto* button = window->control<rt::widgets::CommandButton>(QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(ui.dialogs.messages().empty());
    EXPECT_EQ(ui.dialogs.messages().back().text, QString::fromUtf8(c.text));
    EXPECT_EQ(ui.dialogs.messages().back().icon, c.icon);
    rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MessageIcons,
    ::testing::Values(IconCase{"w_spxx", "cb_2", "你不具备删除数据权限", rt::MessageIcon::StopSign},
                      IconCase{"w_khxx", "cb_2", "你不具备删除数据权限", rt::MessageIcon::Information},
                      IconCase{"w_gysxx", "cb_2", "你不具备删除数据权限", rt::MessageIcon::Information},
                      IconCase{"w_xslr", "cb_4", "你不具备修改数据权限", rt::MessageIcon::Information}),
    [](const auto& info) { return std::string(info.param.window); });

} // namespace
