/*
 * Checks the registry that ties tip texts to widgets, first by itself and then behind real tool
 * bar buttons. A tool is found by its widget and a running id and carries a text and a rectangle;
 * a lookup by position picks the text to show. The buttons share one registry, and Qt shows one
 * tip per application, so a test that looks for an absent tip first waits until none is left.
 */
#include "toolbar_host.h"

#include "chrome/toolbar/nvo_tooltips.h"

#include "text/gbk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace toolbar_test {
namespace {

// Qt lets a tip fade out after a short delay.
bool tipHides()
{
    // Returns as soon as no tip is visible and gives up after 3 seconds, so a tip that stays makes
    // the result false.
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000);
}

TEST(Tooltips, IdsCountUpFromOneAndEveryRegistrationAddsATool)
{
    chrome::nvo_tooltips tips;
    QWidget a, b;
    a.resize(40, 20);
    EXPECT_EQ(tips.addtool(&a, "甲", 0), 1);
    EXPECT_EQ(tips.addtool(&b, "乙", 0), 2);
    // A null widget is refused with -1 and uses up no id: the next registration gets 3, and toolid
    // then holds the following one, 4.
    EXPECT_EQ(tips.addtool(nullptr, "丙", 0), -1);
    EXPECT_EQ(tips.addtool(&a, "", 0), 3);
    EXPECT_EQ(tips.toolid, 4);
    ASSERT_NE(tips.tool(&a, 1), nullptr);
    EXPECT_EQ(tips.tool(&a, 1)->text, "甲");
    EXPECT_EQ(tips.tool(&a, 1)->rect, QRect(0, 0, 40, 20));
    // The tool registered last is the one shown: here an empty one, which shows nothing.
    EXPECT_EQ(tips.tipTextAt(&a, {5, 5}), "");
    tips.settiptext(&a, 3, "丁");
    EXPECT_EQ(tips.tipTextAt(&a, {5, 5}), "丁");
}

TEST(Tooltips, TextsAreCutInBytesWithoutSplittingACharacter)
{
    chrome::nvo_tooltips tips;
    QWidget a;
    const QString chinese = QString(60, QChar(0x9500));   // 120 bytes
    tips.addtool(&a, chinese, 0);
    EXPECT_EQ(rt::text::byteLength(tips.tool(&a, 1)->text), 80);
    tips.addtool(&a, "x" + chinese, 0);
    // Registration keeps 80 bytes. The x and 39 characters of two bytes make 79, and one more
    // would make 81, so the cut falls a byte short instead of halving a character.
    EXPECT_EQ(tips.tool(&a, 2)->text, "x" + QString(39, QChar(0x9500)));

    const QString longText = QString(200, QChar(0x9500));   // 400 bytes
    tips.settiptext(&a, 1, longText);
    // A changed text may be longer than a registered one: 127 characters are 254 bytes, and one
    // more would make 256.
    EXPECT_EQ(tips.tool(&a, 1)->text, QString(127, QChar(0x9500)));
}

TEST(Tooltips, AToolCoversTheControlAsItWasUntilItIsGivenANewRectangle)
{
    chrome::nvo_tooltips tips;
    QWidget a;
    a.resize(40, 20);
    tips.addtool(&a, "甲", 0);
    a.resize(100, 50);
    EXPECT_EQ(tips.tipTextAt(&a, {60, 10}), "");
    // The last point inside the 40 by 20 rectangle taken at registration; the widget has grown
    // since, the tool has not.
    EXPECT_EQ(tips.tipTextAt(&a, {39, 19}), "甲");
    tips.updatetiprect(&a, 1, 0, 0, 100, 50);
    EXPECT_EQ(tips.tipTextAt(&a, {60, 10}), "甲");
}

TEST(Tooltips, TrackingToolsShowOnlyWhenTrackingIsOn)
{
    chrome::nvo_tooltips tips;
    QWidget a;
    a.resize(40, 20);
    a.show();
    tips.addtool(&a, "跟踪", chrome::nvo_tooltips::ttf_track);
    // A tracking tool is left out of the lookup by position; its tip appears at the place set by
    // settipposition once settrack turns it on.
    EXPECT_EQ(tips.tipTextAt(&a, {5, 5}), "");
    tips.settipposition(100, 100);
    tips.settrack(&a, 1, true);
    EXPECT_EQ(QToolTip::text(), "跟踪");
    tips.settrack(&a, 1, false);
    EXPECT_TRUE(tipHides());
}

TEST(Tooltips, AToolbarButtonShowsItsTooltipUnderThePointerAndHidesItWhenLeft)
{
    ToolbarHost host;
    host.entry(host.dropDown("d"), "销售单", "pic\\kj01.ico", "销售单", "销售单据录入");
    host.build();
    host.window->widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window->widget()));
    chrome::uo_toolbar_button* button = host.button(0);

    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::text(), "销售单据录入");

    chrome::uo_toolbar_button::inv_tooltips().relaymsg(button, QPoint(5, 5));
    EXPECT_TRUE(QToolTip::isVisible());
    // 5 pixels beyond the right edge counts as having left the button, which takes the tip away.
    chrome::uo_toolbar_button::inv_tooltips().relaymsg(button, QPoint(button->width() + 5, 5));
    EXPECT_TRUE(tipHides());
}

// A disabled button hears of no mouse move, so its tip never shows; enabled again it shows.
TEST(Tooltips, ADisabledToolbarButtonShowsNoTip)
{
    ToolbarHost host;
    rt::MenuItem* entry = host.entry(host.dropDown("d"), "销售查询", "pic\\kj01.ico", "销售查询", "销售查询");
    entry->setEnabled(false);
    host.build();
    host.window->widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window->widget()));
    chrome::uo_toolbar_button* button = host.button(0);
    ASSERT_FALSE(button->isEnabled());
    // Clears a tip that an earlier test may have left, which would otherwise be taken for this
    // button's.
    QToolTip::hideText();
    ASSERT_TRUE(tipHides());

    const auto hover = [button] {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &help);
    };
    hover();
    EXPECT_FALSE(QToolTip::isVisible());

    // Enables the button directly, while its menu entry stays disabled; the same event now brings
    // up the tip.
    button->of_enabled(true);
    hover();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "销售查询");
}

} // namespace
} // namespace toolbar_test
