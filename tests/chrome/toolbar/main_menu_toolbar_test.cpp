/*
 * Builds the toolbar from the application's real main menu and checks the result against a table
 * of the buttons expected, in order. The menu is read once by buildFrom(), and the buttons take
 * picture, caption, tooltip and enabled state from their entries at that moment. The remaining
 * tests show what follows: later changes to an entry do not reach its button, and a click opens
 * the entry's window even under a disabled drop-down.
 */
#include "toolbar_host.h"

#include "app/menu/m_main.h"
#include "chrome/toolbar/nvo_tooltips.h"

#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <gtest/gtest.h>

namespace toolbar_test {
namespace {

// One expected button. The entry name identifies the menu item, while caption and tooltip are
// separate texts that may differ from it, as in "销售对帐单" with the caption "销售对帐".
struct ExpectedButton {
    const char* entry;
    const char* picture;
    const char* caption;
    const char* tooltip;
};

const ExpectedButton kMainMenuButtons[] = {
    {"经营历程", "pic\\kj01.ico", "经营历程", "经营活动一览表"},
    {"进货查询", "pic\\kj02.ico", "进货查询", "进货查询"},
    {"串号查询", "pic\\kj14.ico", "串号查询", "手机串号查询"},
    {"销售查询", "pic\\kj03.ico", "销售查询", "销售查询"},
    {"销售对帐单", "pic\\kj04.ico", "销售对帐", "销售对帐单"},
    {"应收应付报表", "pic\\kj05.ico", "应收,应付", "应收,应付报表"},
    {"库存查询", "pic\\kj06.ico", "库存查询", "库存查询"},
    {"维修业务查询", "pic\\kj07.ico", "维修查询", "维修业务查询"},
    {"资金往来查询", "pic\\kj08.ico", "资金查询", "资金往来查询"},
    {"数据备份", "pic\\kj09.ico", "数据备份", "数据备份"},
    {"帮助", "pic\\kj11.ico", "帮助", "帮助"},
    {"在线客服", "pic\\qq.ico", "QQ客服", "在线客服"},
    {"加入qq群", "pic\\qqq.ico", "QQ群", "加入QQ群"},
    {"官方网站", "pic\\ie.ico", "官方网站", "官方网站"},
    {"淘宝购买", "pic\\taobao.ico", "淘宝店", "淘宝购买"},
    {"关于", "pic\\kj10.ico", "关于", "关于..."},
    {"退出", "pic\\kj13.ico", "退出", "退出"},
};

// Follows the same order as ToolbarHost::build(), but reads the menu passed in instead of the
// host's own tree.
void buildFrom(ToolbarHost& host, rt::MenuItem& menu)
{
    host.bar->of_setalign("Bottom");
    host.bar->of_readmenu(&menu);
    host.bar->of_draw();
}

TEST(MainMenuToolbar, SeventeenButtonsInMenuOrderWithTheirPicturesCaptionsAndTooltips)
{
    ToolbarHost host;
    app::m_main menu;
    buildFrom(host, menu);

    const auto buttons = host.buttons();
    // Must stop the test on a mismatch, since the loop uses the button index to read the table.
    ASSERT_EQ(buttons.size(), std::size(kMainMenuButtons));
    // The first button stands at 30 and each following one starts 3 units after the previous one
    // ends. The final sum, including the last gap of 3, is the bar's minimum width.
    int x = 30;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ExpectedButton& expected = kMainMenuButtons[i];
        chrome::uo_toolbar_button* button = buttons[i];
        ASSERT_NE(button->of_getmenu(), nullptr) << i;
        EXPECT_EQ(button->of_getmenu()->name(), QString::fromUtf8(expected.entry)) << i;
        EXPECT_EQ(button->picture_name, QString::fromUtf8(expected.picture)) << expected.entry;
        EXPECT_EQ(button->buttontext, QString::fromUtf8(expected.caption)) << expected.entry;
        // The tooltip object is reached through the class, not the button, so the text is looked
        // up by widget and by a point inside it.
        EXPECT_EQ(chrome::uo_toolbar_button::inv_tooltips().tipTextAt(button, {4, 4}),
                  QString::fromUtf8(expected.tooltip))
            << expected.entry;
        EXPECT_TRUE(button->enabledProperty()) << expected.entry;
        EXPECT_EQ(unitsOf(button).x, x) << expected.entry;
        x += unitsOf(button).width + 3;
    }
    EXPECT_EQ(host.bar->minwidth, x);
}

TEST(MainMenuToolbar, AnOperatorWithoutRightsGetsEveryButtonDisabledWhateverTheFrameEnablesAfterwards)
{
    ToolbarHost host;
    app::m_main menu;
    // Runs before the bar is built, because the buttons copy the enabled state while the menu is
    // read.
    menu.forEachDescendant([](rt::MenuItem& item) { item.setEnabled(false); });
    buildFrom(host, menu);

    // The frame opens exit, about and help to everyone once the bar is built.
    for (const char* name : {"退出", "关于", "帮助"})
        menu.find(name)->setEnabled(true);

    // Disabled entries still get their buttons. Without this count the loop below would also pass
    // on an empty bar.
    ASSERT_EQ(host.buttons().size(), std::size(kMainMenuButtons));
    for (auto* button : host.buttons())
        EXPECT_FALSE(button->enabledProperty()) << button->buttontext.toStdString();
}

// Registered under the name of the sales query window, so the click can open something without the
// real window class.
class StandInWindow : public rt::Window {
public:
    StandInWindow() : rt::Window(rt::WindowKind::Main) {}
};

TEST(MainMenuToolbar, AButtonOpensItsWindowWhileItsDropDownTitleIsDisabled)
{
    rt::testing::UiTestScope ui;
    rt::windowClasses().add<StandInWindow>("w_cx_xs");
    ToolbarHost host;
    app::m_main menu;
    rt::MenuItem* salesQuery = menu.find("销售查询");
    ASSERT_NE(salesQuery, nullptr);
    // Only the parent is disabled; the button follows the entry's own state and must stay usable.
    salesQuery->parentItem()->setEnabled(false);
    buildFrom(host, menu);

    // Index 3 is the fourth row of the table above, the sales query.
    chrome::uo_toolbar_button* button = host.button(3);
    ASSERT_EQ(button->of_getmenu(), salesQuery);
    ASSERT_TRUE(button->enabledProperty());
    // The handlers run in the order of a real click, pointer move, press, release, at one point
    // inside the button.
    button->ue_mousemove(0, 10, 10);
    button->ue_lbuttondown(1, 10, 10);
    button->ue_lbuttonup(0, 10, 10);
    EXPECT_NE(rt::findWindow("w_cx_xs"), nullptr);
}

} // namespace
} // namespace toolbar_test
