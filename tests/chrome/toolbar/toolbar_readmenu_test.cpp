/*
 * Builds tool bars from menu trees and checks the buttons, gaps and sizes that come out. A test
 * fills a menu with drop-downs and entries and sets their tool bar properties, has the bar read
 * the menu once, and then looks at the buttons, the gaps and the bar's figures. The order matters,
 * because a button takes over the enabled state its entry has at that moment and does not follow
 * it later. Places are compared in units, not pixels.
 */
#include "toolbar_host.h"

#include "chrome/toolbar/uo_angle.h"
#include "chrome/toolbar/uo_toolbar_space.h"

#include <gtest/gtest.h>

namespace toolbar_test {
namespace {

// "Bottom" buttons with a caption of up to 3 Chinese characters: 240 × 211 units.
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 211;

TEST(ToolbarFromMenu, SecondLevelEntriesWithPicturesMakeOneButtonEachInMenuOrder)
{
    ToolbarHost host;
    rt::MenuItem* sales = host.dropDown("销售管理");
    host.entry(sales, "销售单", "pic\\kj01.ico", "  销售单 ", " 销售单据录入  ");
    // Two of the five entries, this separator and the query after it, have no picture. They make
    // no button, which is why three are expected below.
    host.entry(sales, "sep1", "");
    sales->item(1)->setText("-");
    host.entry(sales, "销售查询", "");
    rt::MenuItem* stock = host.dropDown("库存管理");
    rt::MenuItem* count = host.entry(stock, "库存盘点", "pic\\kj02.ico", "盘点", "库存盘点");
    count->setEnabled(false);
    host.entry(stock, "仓库调拨单", "pic\\kj03.ico", "调拨单据", "仓库调拨");

    host.build();

    const auto buttons = host.buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // Caption and tooltip arrive without the blanks that surround them in the menu.
    EXPECT_EQ(buttons[0]->buttontext, "销售单");
    EXPECT_EQ(buttons[0]->tooltip, "销售单据录入");
    EXPECT_EQ(buttons[0]->picture_name, "pic\\kj01.ico");
    EXPECT_EQ(buttons[0]->of_getmenu(), sales->item(0));
    // The second button already belongs to the next drop-down: the row runs on from one drop-down
    // to the next, and a disabled entry gets a disabled button rather than none.
    EXPECT_EQ(buttons[1]->of_getmenu(), count);
    EXPECT_FALSE(buttons[1]->enabledProperty());
    EXPECT_TRUE(buttons[2]->enabledProperty());

    // In one row from x 30, 3 units apart, 8 below the bar's top.
    EXPECT_EQ(unitsOf(buttons[0]), (rt::UnitRect{30, 8, kButtonWidth, kButtonHeight}));
    EXPECT_EQ(unitsOf(buttons[1]).x, 30 + kButtonWidth + 3);
    // Four Chinese characters count as 8 bytes at 28 units each, plus 34: 258. Three would need 6
    // * 28 + 34 = 202 and so fit the ordinary 240.
    const int fourCharacters = 8 * 28 + 34;
    EXPECT_EQ(unitsOf(buttons[2]), (rt::UnitRect{30 + 2 * (kButtonWidth + 3), 8, fourCharacters,
                                                 kButtonHeight}));
    EXPECT_EQ(host.bar->buttonheight, kButtonHeight);
    // 30 + 486 + 258 + 3 = 777: the spacing of 3 also follows the last button.
    EXPECT_EQ(host.bar->minwidth, 30 + 2 * (kButtonWidth + 3) + fourCharacters + 3);
    EXPECT_EQ(unitsOf(host.bar).height, kButtonHeight + 20);

    // The buttons stand on the window beside the bar, not inside it.
    for (auto* button : buttons)
        EXPECT_EQ(button->parentWidget(), host.window->clientArea());
}

TEST(ToolbarFromMenu, AButtonKeepsTheEnabledStateItsEntryHadWhenTheBarWasBuilt)
{
    ToolbarHost host;
    rt::MenuItem* dropDown = host.dropDown("d");
    rt::MenuItem* off = host.entry(dropDown, "off", "pic\\kj01.ico", "甲");
    rt::MenuItem* on = host.entry(dropDown, "on", "pic\\kj02.ico", "乙");
    off->setEnabled(false);
    host.build();

    // Both states are swapped after the build, so buttons that still followed their entries would
    // fail both checks.
    off->setEnabled(true);
    on->setEnabled(false);

    EXPECT_FALSE(host.button(0)->enabledProperty());
    EXPECT_TRUE(host.button(1)->enabledProperty());
}

TEST(ToolbarFromMenu, TopLevelItemsUseTheirToolbarPictureAndVisibility)
{
    ToolbarHost host;
    rt::MenuItem* shown = host.dropDown("shown");
    shown->setToolbarItemName("Custom038!");
    shown->setToolbarItemText("总");
    host.entry(shown, "child", "pic\\kj01.ico", "子");
    rt::MenuItem* hidden = host.dropDown("hidden");
    hidden->setToolbarItemName("Custom039!");
    hidden->setToolbarItemVisible(false);
    hidden->setToolbarItemSpace(1);

    host.build();

    const auto buttons = host.buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // The drop-down's own button comes before those of its entries and stands 2 units higher, at 6
    // instead of 8.
    EXPECT_EQ(buttons[0]->of_getmenu(), shown);
    EXPECT_EQ(unitsOf(buttons[0]).y, 6);
    // A top-level item has a submenu, so its button drops it down.
    EXPECT_TRUE(buttons[0]->childmenu);
    EXPECT_FALSE(buttons[0]->uo_triangle->isHidden());
    EXPECT_EQ(buttons[1]->of_getmenu(), shown->item(0));
    EXPECT_EQ(unitsOf(buttons[1]).y, 8);
    EXPECT_TRUE(buttons[1]->uo_triangle->isHidden());
    // The invisible top-level item makes no button, but its gap all the same.
    ASSERT_EQ(host.bar->iuo_spaces.size(), 1u);
    EXPECT_EQ(unitsOf(host.bar->iuo_spaces[0]).x, unitsOf(buttons[1]).x + unitsOf(buttons[1]).width + 3);
}

TEST(ToolbarFromMenu, AGapStandsBeforeTheButtonOfAnEntryThatAsksForOne)
{
    ToolbarHost host;
    rt::MenuItem* dropDown = host.dropDown("d");
    host.entry(dropDown, "first", "pic\\kj01.ico", "甲");
    rt::MenuItem* spaced = host.entry(dropDown, "spaced", "pic\\kj02.ico", "乙");
    spaced->setToolbarItemSpace(1);
    rt::MenuItem* gapOnly = host.entry(dropDown, "gapOnly", "");
    // A space of 2 still makes a single gap of 18 units, and an entry without a picture makes its
    // gap all the same.
    gapOnly->setToolbarItemSpace(2);

    host.build();

    ASSERT_EQ(host.buttons().size(), 2u);
    ASSERT_EQ(host.bar->iuo_spaces.size(), 2u);
    const rt::UnitRect gap = unitsOf(host.bar->iuo_spaces[0]);
    // The first gap starts at 30 + 240 + 3 = 273, the second button at 273 + 18 + 3 = 294, the
    // second gap at 294 + 240 + 3 = 537, and the bar ends at 537 + 18 + 3 = 558.
    EXPECT_EQ(gap.x, 30 + kButtonWidth + 3);
    EXPECT_EQ(gap.y, 20);
    EXPECT_EQ(gap.width, 18);
    EXPECT_EQ(unitsOf(host.button(1)).x, gap.x + 18 + 3);
    // The bar fits every gap to its own height at the end.
    EXPECT_EQ(gap.height, unitsOf(host.bar).height - 20 - 20);
    EXPECT_EQ(unitsOf(host.bar->iuo_spaces[1]).x, unitsOf(host.button(1)).x + kButtonWidth + 3);
    EXPECT_EQ(host.bar->minwidth, unitsOf(host.bar->iuo_spaces[1]).x + 18 + 3);
}

// One tag and what the button made from it must show: its type and the number of its radio group,
// 0 where the tag gives none.
struct StyleCase {
    const char* tag;
    const char* buttontype;
    int radiogroup;
};

TEST(ToolbarFromMenu, TheTagMarksToggleAndRadioButtons)
{
    // Case does not matter, but "checked" must be the whole tag, since "checked!" gives a normal
    // button. For radio buttons the beginning is enough: what follows "radiogroup" is read as the
    // group number, so "RadioGroup2" gives 2, while nothing or "x" gives 0.
    const StyleCase cases[] = {
        {"ChEcKeD", "Checked", 0},
        {"RadioGroup2", "RadioButton", 2},
        {"radiogroup", "RadioButton", 0},
        {"radiogroupx", "RadioButton", 0},
        {"checked!", "Normal", 0},
    };
    for (const StyleCase& c : cases) {
        ToolbarHost host;
        rt::MenuItem* top = host.dropDown("top");
        top->setToolbarItemName("Custom038!");
        top->setTag(c.tag);
        host.build();
        ASSERT_EQ(host.buttons().size(), 1u) << c.tag;
        EXPECT_EQ(host.button(0)->buttontype, c.buttontype) << c.tag;
        EXPECT_EQ(host.button(0)->radiogroup, c.radiogroup) << c.tag;
        // The tag settles the kind of button; the pressed state comes from the item's check mark,
        // which is not set here.
        EXPECT_FALSE(host.button(0)->checked) << c.tag;
    }
}

TEST(ToolbarFromMenu, ACheckMarkSetsTheButtonAndALaterOneOfTheGroupWins)
{
    ToolbarHost host;
    rt::MenuItem* toggle = host.dropDown("toggle");
    toggle->setToolbarItemName("Custom038!");
    toggle->setTag("checked");
    toggle->setChecked(true);
    // Both radio items carry a check mark and the same group 1. Setting the second releases the
    // first, while the toggle belongs to no group and stays set.
    for (const char* name : {"r1", "r2"}) {
        rt::MenuItem* radio = host.dropDown(name);
        radio->setToolbarItemName("Custom039!");
        radio->setTag("radiogroup1");
        radio->setChecked(true);
    }

    host.build();

    const auto buttons = host.buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->checked);
    EXPECT_EQ(buttons[0]->ln_top.color, 8421504);   // sunken
    EXPECT_FALSE(buttons[1]->checked);
    EXPECT_TRUE(buttons[2]->checked);
}

TEST(ToolbarFromMenu, EntriesBelowTheSecondLevelOnlyMakeTheirParentADropDown)
{
    ToolbarHost host;
    rt::MenuItem* dropDown = host.dropDown("d");
    rt::MenuItem* parent = host.entry(dropDown, "parent", "pic\\kj01.ico", "甲");
    // Has a picture of its own, yet gets no button: the third level just gives its parent the
    // triangle.
    host.entry(parent, "grandchild", "pic\\kj02.ico", "乙");
    rt::MenuItem* hiddenEntry = host.entry(dropDown, "hidden", "pic\\kj03.ico", "丙");
    // This is a different property from setToolbarItemVisible, which does suppress the button of a
    // top-level item.
    hiddenEntry->setVisible(false);

    host.build();

    const auto buttons = host.buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0]->childmenu);
    EXPECT_FALSE(buttons[0]->uo_triangle->isHidden());
    // A hidden entry still has its button.
    EXPECT_EQ(buttons[1]->of_getmenu(), hiddenEntry);
}

TEST(ToolbarFromMenu, ButtonsAreVisibleExactlyWhenTheBarWas)
{
    ToolbarHost host;
    host.entry(host.dropDown("d"), "e", "pic\\kj01.ico", "甲");
    // The buttons are children of the window's area and not of the bar, so hiding the bar does not
    // hide them by itself; they have to take over its state when they are made.
    host.bar->hide();
    host.build();
    ASSERT_EQ(host.buttons().size(), 1u);
    EXPECT_TRUE(host.button(0)->isHidden());
}

TEST(ToolbarFromMenu, MissingAndEmptyMenus)
{
    {
        ToolbarHost host;
        host.bar->of_readmenu(nullptr);
        EXPECT_TRUE(host.bar->isHidden());
        EXPECT_TRUE(host.bar->iuo_buttons.empty());
        EXPECT_EQ(host.bar->minwidth, 0);
        EXPECT_EQ(host.bar->buttonheight, 0);
    }
    {
        ToolbarHost host;
        // The menu exists but has no items: the width stays at 30, the place where a first button
        // would start, whereas a null menu leaves it at 0.
        host.bar->of_readmenu(host.menu.get());
        EXPECT_TRUE(host.bar->iuo_buttons.empty());
        EXPECT_EQ(host.bar->minwidth, 30);
        EXPECT_EQ(host.bar->buttonheight, 0);
    }
}

TEST(ToolbarFromMenu, ABarOnNoWindowOpensNothingAndKeepsItsFigures)
{
    // This bar has no parent, so it finds no window to put buttons on. The menu holds an entry
    // with a picture, so the empty result comes from the missing window alone.
    chrome::uo_toolbar bar;
    rt::MenuItem menu("m");
    rt::MenuItem* entry = menu.append("d", "d")->append("e", "e");
    entry->setTag("pic\\kj01.ico");
    bar.of_readmenu(&menu);
    EXPECT_EQ(bar.iw_parent, nullptr);
    EXPECT_TRUE(bar.iuo_buttons.empty());
    EXPECT_EQ(bar.minwidth, 0);
}

TEST(ToolbarFromMenu, TheBarTakesTheBackgroundOfItsWindowAndHandsItToItsButtons)
{
    ToolbarHost host;
    host.entry(host.dropDown("d"), "e", "pic\\kj01.ico", "甲");
    host.build();
    EXPECT_EQ(host.bar->iw_parent, host.window.get());
    const QColor window = host.window->clientArea()->palette().color(QPalette::Window);
    // Red is the lowest byte, then green, then blue: a grey of 240, 240, 240 gives 240 + 61440 +
    // 15728640 = 15790320.
    const qint64 expected = window.red() + window.green() * 256 + window.blue() * 65536;
    EXPECT_EQ(host.bar->backcolor(), expected);
    EXPECT_EQ(host.button(0)->backcolor(), expected);
}

} // namespace
} // namespace toolbar_test
