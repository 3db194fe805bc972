/*
 * Checks how the bar places its buttons, gaps and border lines, and how it passes enabled state
 * and picture size on. The fixture builds a bar of three buttons aligned "Bottom"; each test then
 * changes one thing and reads the geometry again. Alignment changes lay the whole row out anew,
 * while of_resize() only adapts the bar's width and lines. Enabling works through a position or a
 * menu entry and keeps button and entry in step.
 */
#include "toolbar_host.h"

#include "chrome/toolbar/toolbar_caption.h"
#include "chrome/toolbar/uo_toolbar_menuseperator.h"
#include "chrome/toolbar/uo_toolbar_space.h"

#include <gtest/gtest.h>

namespace toolbar_test {
namespace {

// Three one-character buttons, the second after a gap.
class ToolbarLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::MenuItem* dropDown = host.dropDown("d");
        first = host.entry(dropDown, "first", "pic\\kj01.ico", "甲");
        second = host.entry(dropDown, "second", "pic\\kj02.ico", "乙");
        // Puts a separator before the second button, which becomes iuo_spaces[0] and shifts what
        // follows it.
        second->setToolbarItemSpace(1);
        host.entry(dropDown, "third", "pic\\kj03.ico", "丙");
        host.build();
    }

    ToolbarHost host;
    rt::MenuItem* first = nullptr;
    rt::MenuItem* second = nullptr;
};

TEST_F(ToolbarLayout, ANewAlignmentLaysTheRowOutAgainFromTheGrip)
{
    host.bar->of_setalign("Right");

    // A one-character caption to the right of the picture: 56 + 146 + 55 wide, 128 + 20 high.
    const int w = 257, h = 148;
    EXPECT_EQ(unitsOf(host.button(0)), (rt::UnitRect{40, 10, w, h}));
    // With w = 257 the gap starts at 40 + 257 + 3 = 300. The second button follows at 300 + 18 + 3
    // = 321, the third at 581, and the minimum width is 841, including the 3 units after the last
    // button.
    const rt::UnitRect gap = unitsOf(host.bar->iuo_spaces[0]);
    EXPECT_EQ(gap.x, 40 + w + 3);
    EXPECT_EQ(gap.y, 15);
    EXPECT_EQ(unitsOf(host.button(1)).x, gap.x + 18 + 3);
    EXPECT_EQ(unitsOf(host.button(2)).x, gap.x + 18 + 3 + w + 3);
    EXPECT_EQ(host.bar->minwidth, gap.x + 18 + 3 + 2 * (w + 3));
    EXPECT_EQ(host.bar->buttonheight, h);

    const rt::UnitRect bar = unitsOf(host.bar);
    EXPECT_EQ(bar.height, h + 20);
    // The bar is 148 + 20 = 168 high, so the gap, starting at 15, gets 133 units and the line ln_1
    // ends at 144.
    EXPECT_EQ(gap.height, bar.height - 15 - 20);
    EXPECT_EQ(host.bar->ln_1.end.y(), bar.height - 24);
    EXPECT_EQ(host.bar->ln_5.end.y(), 168);   // keeps its length
    EXPECT_FALSE(host.bar->uo_bottomline->isHidden());
    EXPECT_EQ(unitsOf(host.bar->uo_bottomline).y, bar.height - 10);
    EXPECT_EQ(unitsOf(host.bar->uo_topline).width, bar.width);
    EXPECT_EQ(unitsOf(host.bar->uo_bottomline).width, bar.width);
}

// A new layout would move the first button to 40, so finding it still at 30 shows that the call
// returned without laying out the row.
TEST_F(ToolbarLayout, TheAlignmentAlreadySetChangesNothing)
{
    const rt::UnitRect before = unitsOf(host.button(0));
    host.bar->of_setalign("Bottom");
    EXPECT_EQ(unitsOf(host.button(0)), before);   // still where the menu reading put it
    EXPECT_EQ(before.x, 30);
}

TEST_F(ToolbarLayout, UnknownAlignmentsBecomeBottomAndAPartOfTheListIsKept)
{
    host.bar->of_setalign("None");
    for (const char* value : {"bottom", "Buttom", "", "Left"}) {
        // Goes back to "None" before each value, so that "Bottom" cannot be left over from the
        // previous round. The comparison is case-sensitive: "bottom" counts as unknown.
        host.bar->of_setalign("None");
        host.bar->of_setalign(value);
        EXPECT_EQ(host.bar->textalign, "Bottom") << value;
    }
    host.bar->of_setalign("Right");
    const int height = unitsOf(host.bar).height;
    // "Rig" passes the check as part of a known name and is stored, but it matches no layout, so
    // the bar keeps the height it had with "Right".
    host.bar->of_setalign("Rig");
    EXPECT_EQ(host.bar->textalign, "Rig");
    EXPECT_EQ(unitsOf(host.bar).height, height);
}

TEST_F(ToolbarLayout, PicturesAloneHideTheBottomLine)
{
    host.bar->of_setalign("None");
    EXPECT_TRUE(host.bar->uo_bottomline->isHidden());
    EXPECT_EQ(unitsOf(host.button(0)).height, 158);
    EXPECT_EQ(unitsOf(host.bar).height, 158 + 20);
    EXPECT_TRUE(host.button(0)->st_caption->isHidden());

    // Showing and hiding the line directly works independently of the alignment, which stays
    // "None" here.
    host.bar->of_showbottom();
    EXPECT_FALSE(host.bar->uo_bottomline->isHidden());
    host.bar->of_hidebottom();
    EXPECT_TRUE(host.bar->uo_bottomline->isHidden());
}

TEST_F(ToolbarLayout, FollowingTheFrameKeepsAtLeastTheWidthTheButtonsNeed)
{
    rt::layout::setWidth(host.bar, 100);
    host.bar->of_resize();
    EXPECT_EQ(unitsOf(host.bar).width, host.bar->minwidth);
    EXPECT_EQ(host.bar->ln_1.end.y(), unitsOf(host.bar).height - 20);

    rt::layout::setWidth(host.bar, 9000);
    host.bar->of_resize();
    EXPECT_EQ(unitsOf(host.bar).width, 9000);
    EXPECT_EQ(unitsOf(host.bar->uo_topline).width, 9000);

    // Shrinks the bar from 9000 to exactly the width the buttons need, not merely up to it as
    // of_resize() does.
    host.bar->of_minwidth();
    EXPECT_EQ(unitsOf(host.bar).width, host.bar->minwidth);
}

TEST_F(ToolbarLayout, EnablingByPositionChangesTheButtonAndItsEntry)
{
    // Positions count from 1, so with three buttons 0, -1 and 4 are out of range and must be
    // ignored.
    for (int index : {0, -1, 4}) {
        host.bar->of_setenabled(index, false);
        for (auto* button : host.buttons())
            EXPECT_TRUE(button->enabledProperty()) << index;
    }
    // Position 2 is index 1 in the host's list, which counts from 0.
    host.bar->of_setenabled(2, false);
    EXPECT_FALSE(host.button(1)->enabledProperty());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(host.button(0)->enabledProperty());
}

TEST_F(ToolbarLayout, EnablingByEntryTouchesNothingWhenTheEntryHasTheStateAlready)
{
    // Disables the button alone, leaving its entry enabled. The next call compares with the entry,
    // finds nothing to change and leaves the button disabled.
    host.button(0)->of_enabled(false);
    host.bar->of_setenabled(first, true);
    EXPECT_FALSE(host.button(0)->enabledProperty());

    // Changing the entry to disabled first makes the second call a real change, and that one
    // reaches the button as well.
    host.bar->of_setenabled(first, false);
    EXPECT_FALSE(first->isEnabled());
    host.bar->of_setenabled(first, true);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(host.button(0)->enabledProperty());
}

TEST_F(ToolbarLayout, EnablingByEntryChangesOnlyTheFirstOfItsButtons)
{
    // Reading the menu again appends a second set of buttons.
    host.bar->of_readmenu(host.menu.get());
    // Three buttons from each reading, so index 3 is the second button of the entry that index 0
    // already shows.
    ASSERT_EQ(host.buttons().size(), 6u);
    EXPECT_EQ(host.button(3)->of_getmenu(), first);

    // The search stops at the first match; the later button stays enabled although its entry is
    // now disabled.
    host.bar->of_setenabled(first, false);
    EXPECT_FALSE(host.button(0)->enabledProperty());
    EXPECT_TRUE(host.button(3)->enabledProperty());
}

TEST(ToolbarPictureSize, OnlyTwentyFourIsKeptAndItReachesButtonsBuiltLater)
{
    // Pairs of requested and stored size: anything but 24 falls back to 16, including 0 and the
    // larger 32. A new host per pair keeps an earlier value from carrying over.
    for (const auto& [asked, kept] : {std::pair{24, 24}, {16, 16}, {32, 16}, {20, 16}, {0, 16}}) {
        ToolbarHost host;
        host.bar->of_setbuttonsize(asked);
        EXPECT_EQ(host.bar->picture_size, kept) << asked;
    }
    ToolbarHost host;
    host.entry(host.dropDown("d"), "e", "pic\\kj01.ico", "甲");
    // Comes before build(), because the buttons receive the size when they are created.
    host.bar->of_setbuttonsize(24);
    host.build();
    EXPECT_EQ(host.button(0)->picture_size, 24);
}

} // namespace
} // namespace toolbar_test
