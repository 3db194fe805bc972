/*
 * Drives toolbar buttons through whole mouse sequences and checks their edge look, the pointer
 * capture, the check state and which menu entries ran. Most tests call the mouse handlers directly
 * in the order move, press, release, with positions in units; two send real Qt events in pixels
 * instead. The fixture builds a bar from a small menu in which every clicked item writes its name
 * to a shared list, so a test can tell what a click ran. The last two tests use a lone button
 * without a bar.
 */
#include "toolbar_host.h"

#include "chrome/toolbar/toolbar_caption.h"
#include "chrome/toolbar/uo_angle.h"
#include "chrome/toolbar/uo_toolbar_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace toolbar_test {
namespace {

// One number holds all three channels, eight bits each: grey is 128 in every channel (128 * 65793)
// and white is 255 in every one.
constexpr qint64 kGrey = 8421504;
constexpr qint64 kWhite = 16777215;

enum class Look { Flat, Up, Down };

// Reads the look from the top and bottom edge lines: a white top over a grey bottom is raised, the
// reverse is sunken. Anything else counts as flat, and then the top line must have the button's
// own background colour, or the test fails.
Look lookOf(const chrome::uo_toolbar_button& button)
{
    if (button.ln_top.color == kGrey && button.ln_bottom.color == kWhite)
        return Look::Down;
    if (button.ln_top.color == kWhite && button.ln_bottom.color == kGrey)
        return Look::Up;
    EXPECT_EQ(button.ln_top.color, button.backcolor());
    return Look::Flat;
}

// Buttons of four entries of one drop-down: plain, toggle, two radios of group 1, one of group 2.
class ButtonBehaviour : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This title gets no toolbar picture, so the first button is its entry "plain". The four
        // titles after it have pictures themselves and become buttons 1 to 4.
        rt::MenuItem* dropDown = host.dropDown("d");
        add(dropDown, "plain", "pic\\kj01.ico");
        for (const char* name : {"toggle", "radio1", "radio2", "radio3"}) {
            rt::MenuItem* top = host.dropDown(name);
            top->setToolbarItemName("Custom038!");
            add(top, QString(name) + "_child", "");
        }
        // The tags choose the kind of button and its radio group, so they have to be set before
        // the bar is built.
        host.menu->item(1)->setTag("checked");
        host.menu->item(2)->setTag("radiogroup1");
        host.menu->item(3)->setTag("radiogroup1");
        host.menu->item(4)->setTag("radiogroup2");
        host.build();
        // The top-level items have a child each; make them plain buttons again for these tests.
        for (int i = 1; i <= 4; ++i)
            host.button(i)->childmenu = false;
        plain = host.button(0);
    }

    // The parent writes its name too, so the list shows whether a click ran the title or the entry
    // below it.
    void add(rt::MenuItem* parent, const QString& name, const QString& picture)
    {
        rt::MenuItem* item = host.entry(parent, name, picture, "甲");
        item->onClicked([this, name] { ran << name; });
        if (parent != host.menu.get())
            parent->onClicked([this, parent] { ran << parent->name(); });
    }

    // The move comes first, as with a real pointer, so the button already holds the capture when
    // it is pressed. The first argument is 1 while the left button is down.
    void click(chrome::uo_toolbar_button* button)
    {
        button->ue_mousemove(0, 10, 10);
        button->ue_lbuttondown(1, 10, 10);
        button->ue_lbuttonup(0, 10, 10);
    }

    int width(const chrome::uo_toolbar_button* button) const { return unitsOf(button).width; }
    int height(const chrome::uo_toolbar_button* button) const { return unitsOf(button).height; }

    ToolbarHost host;
    chrome::uo_toolbar_button* plain = nullptr;
    QStringList ran;
};

TEST_F(ButtonBehaviour, TheRightEdgeIsOutsideAndTheBottomEdgeInside)
{
    EXPECT_TRUE(plain->isInside(0, 0));
    // x may run from 0 to width - 1, but y from 0 up to the height itself.
    EXPECT_TRUE(plain->isInside(width(plain) - 1, height(plain)));
    EXPECT_FALSE(plain->isInside(width(plain), 0));
    EXPECT_FALSE(plain->isInside(-1, 0));
    EXPECT_FALSE(plain->isInside(0, -1));
    EXPECT_FALSE(plain->isInside(0, height(plain) + 1));
}

TEST_F(ButtonBehaviour, HoverRaisesTheButtonAndLeavingFlattensIt)
{
    plain->ue_mousemove(0, 10, 10);
    // The capture lets the button still receive the next move, which lies outside it.
    EXPECT_TRUE(plain->ib_captured);
    EXPECT_EQ(lookOf(*plain), Look::Up);
    // An x equal to the width is the first position outside on the right.
    plain->ue_mousemove(0, width(plain), 10);
    EXPECT_FALSE(plain->ib_captured);
    EXPECT_FALSE(plain->ib_mousein);
    EXPECT_EQ(lookOf(*plain), Look::Flat);
}

TEST_F(ButtonBehaviour, APressThatComesBackClicksAndOneReleasedOutsideDoesNot)
{
    plain->ue_mousemove(0, 10, 10);
    plain->ue_lbuttondown(1, 10, 10);
    EXPECT_EQ(lookOf(*plain), Look::Down);
    plain->ue_mousemove(1, 10, 10);        // takes the pointer again, no raised look
    EXPECT_EQ(lookOf(*plain), Look::Down);
    // Leaving with the button held flattens the look but keeps the capture, so that the return can
    // sink the button again.
    plain->ue_mousemove(1, -5, 10);
    EXPECT_EQ(lookOf(*plain), Look::Flat);
    EXPECT_TRUE(plain->ib_captured);       // held while pressed
    plain->ue_mousemove(1, 10, 10);
    EXPECT_EQ(lookOf(*plain), Look::Down);
    plain->ue_lbuttonup(0, 10, 10);
    EXPECT_EQ(ran, QStringList{"plain"});
    EXPECT_EQ(lookOf(*plain), Look::Flat);

    // This press is dragged out and released outside. The list keeps its single entry, and the
    // release gives the capture back.
    plain->ue_lbuttondown(1, 10, 10);
    plain->ue_mousemove(1, -5, 10);
    plain->ue_lbuttonup(0, -5, 10);
    EXPECT_EQ(ran, QStringList{"plain"});
    EXPECT_EQ(lookOf(*plain), Look::Flat);
    EXPECT_FALSE(plain->ib_captured);
}

TEST_F(ButtonBehaviour, RepeatedOrUnmatchedButtonEventsChangeNothing)
{
    // A release without a press before it runs nothing.
    plain->ue_lbuttonup(0, 10, 10);
    EXPECT_TRUE(ran.isEmpty());
    plain->ue_lbuttondown(1, 10, 10);
    plain->ue_mousemove(1, 10, 10);
    plain->ue_lbuttondown(1, 10, 10);      // changes nothing: the capture stays taken
    EXPECT_TRUE(plain->ib_captured);
    plain->ue_lbuttonup(0, 10, 10);
    EXPECT_EQ(ran.size(), 1);
}

TEST_F(ButtonBehaviour, AfterAClickTheFirstMoveOutsideRaisesAndTheNextFlattens)
{
    click(plain);
    EXPECT_FALSE(plain->ib_captured);
    // The click gave up the capture while the pointer was over the button. The next move therefore
    // takes it again and raises the button, even from outside, and only the move after that, with
    // the capture held, flattens it.
    plain->ue_mousemove(0, -5, 10);
    EXPECT_TRUE(plain->ib_captured);
    EXPECT_EQ(lookOf(*plain), Look::Up);
    plain->ue_mousemove(0, -5, 10);
    EXPECT_FALSE(plain->ib_captured);
    EXPECT_EQ(lookOf(*plain), Look::Flat);
}

TEST_F(ButtonBehaviour, AToggleFlipsAndCarriesTheCheckMarkToItsEntry)
{
    chrome::uo_toolbar_button* toggle = host.button(1);
    click(toggle);
    EXPECT_TRUE(toggle->checked);
    EXPECT_TRUE(host.menu->item(1)->isChecked());
    EXPECT_EQ(lookOf(*toggle), Look::Down);
    toggle->ue_mousemove(0, 10, 10);       // a set toggle keeps its sunken look
    EXPECT_EQ(lookOf(*toggle), Look::Down);
    // The second click clears both the button and the check mark; the entry runs on both clicks.
    click(toggle);
    EXPECT_FALSE(toggle->checked);
    EXPECT_FALSE(host.menu->item(1)->isChecked());
    EXPECT_EQ(lookOf(*toggle), Look::Flat);
    EXPECT_EQ(ran, (QStringList{"toggle", "toggle"}));
}

TEST_F(ButtonBehaviour, ARadioButtonClearsTheSetButtonOfItsOwnGroupOnly)
{
    chrome::uo_toolbar_button* radio1 = host.button(2);
    chrome::uo_toolbar_button* radio2 = host.button(3);
    chrome::uo_toolbar_button* radio3 = host.button(4);
    // The button of group 2 is set first, so its still being set at the end shows that the clicks
    // in group 1 did not touch it.
    click(radio3);
    click(radio1);
    EXPECT_TRUE(radio1->checked);
    click(radio2);
    EXPECT_TRUE(radio2->checked);
    EXPECT_FALSE(radio1->checked);
    EXPECT_EQ(lookOf(*radio1), Look::Flat);
    EXPECT_TRUE(radio3->checked);

    // Clicking a set radio button leaves it set and still runs its entry.
    click(radio2);
    EXPECT_TRUE(radio2->checked);
    EXPECT_EQ(ran.count("radio2"), 2);
    // Radio buttons leave the check marks of their entries alone.
    EXPECT_FALSE(host.menu->item(3)->isChecked());
}

TEST_F(ButtonBehaviour, TheButtonRunsItsEntryWhileTheDropDownTitleIsDisabled)
{
    // Item 0 is the title above "plain", not the entry the button runs.
    host.menu->item(0)->setEnabled(false);
    click(plain);
    EXPECT_EQ(ran, QStringList{"plain"});
}

TEST_F(ButtonBehaviour, AButtonWithoutEntryIgnoresClicks)
{
    // No entry has been assigned, so the whole sequence has to get by without one.
    chrome::uo_toolbar_button loose;
    loose.ue_mousemove(0, 10, 10);
    loose.ue_lbuttondown(1, 10, 10);
    loose.ue_lbuttonup(0, 10, 10);
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(ButtonBehaviour, ADropDownButtonPopsItsItemsUpAndStaysSunkenWhileTheyShow)
{
    chrome::uo_toolbar_button* dropDown = host.button(1);
    // SetUp made this a toggle without a drop-down; both settings are turned back for this test.
    dropDown->childmenu = true;
    dropDown->buttontype = "Normal";
    QStringList shown;
    Look whileOpen = Look::Flat;
    // The click does not return while the popup is open, so the checks are queued beforehand and
    // run from the popup's own event loop. They have to close the popup, or the click would never
    // end.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (QAction* action : popup->actions())
            shown << action->text();
        whileOpen = lookOf(*dropDown);
        popup->actions().first()->trigger();
        popup->close();
    });
    click(dropDown);
    EXPECT_EQ(shown, QStringList{"toggle_child"});
    EXPECT_EQ(whileOpen, Look::Down);
    EXPECT_EQ(ran, QStringList{"toggle_child"});   // the item's own action did not run
    EXPECT_EQ(lookOf(*dropDown), Look::Flat);
}

TEST_F(ButtonBehaviour, DisablingGreysTheButtonAndEnablingShowsItNormallyAgain)
{
    host.window->widget()->show();
    // Kept for comparison: the icon must look different while disabled and exactly like this again
    // afterwards.
    const QImage normal = plain->uo_ico->grab().toImage();

    plain->of_enabled(false);
    EXPECT_FALSE(plain->enabledProperty());
    EXPECT_EQ(plain->st_caption->textColor(), kGrey);
    EXPECT_TRUE(plain->st_caption->isEtched());
    EXPECT_EQ(plain->st_caption->etchedText(), "甲");
    EXPECT_FALSE(plain->uo_ico->ib_enabled);
    EXPECT_NE(plain->uo_ico->grab().toImage(), normal);
    EXPECT_EQ(plain->uo_triangle->ln_1.color, kWhite);

    plain->of_enabled(true);
    EXPECT_EQ(plain->st_caption->textColor(), 0);
    EXPECT_FALSE(plain->st_caption->isEtched());
    EXPECT_TRUE(plain->uo_ico->ib_enabled);
    EXPECT_EQ(plain->uo_ico->grab().toImage(), normal);
    EXPECT_EQ(plain->uo_triangle->ln_1.color, 0);
}

TEST_F(ButtonBehaviour, EveryPaintOfTheBarDrawsTheDisabledButtonsAgain)
{
    host.window->widget()->show();
    plain->of_enabled(false);
    // Both captions lose their etched copy by hand, so whatever is there after the grab was drawn
    // by that paint. Only the disabled button gets it back.
    plain->st_caption->clearEtched();
    host.button(1)->st_caption->clearEtched();
    host.bar->grab();
    EXPECT_TRUE(plain->st_caption->isEtched());
    EXPECT_FALSE(host.button(1)->st_caption->isEtched());
}

TEST_F(ButtonBehaviour, QtMouseEventsReachTheButtonOnlyWhileItIsEnabled)
{
    host.window->widget()->show();
    // The window must be on screen before mouse events are sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window->widget()));
    QTest::mouseMove(plain, QPoint(5, 5));
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ran, QStringList{"plain"});

    plain->of_enabled(false);
    // Sent through Qt, because calling the handlers directly would not show whether a disabled
    // button still receives events.
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ran, QStringList{"plain"});
}

TEST_F(ButtonBehaviour, ThePointerLeavingTheButtonFlattensIt)
{
    host.window->widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window->widget()));
    QWidget* area = host.window->clientArea();
    QTest::mouseMove(area, plain->geometry().center());
    EXPECT_EQ(lookOf(*plain), Look::Up);
    QTest::mouseMove(area, QPoint(plain->geometry().center().x(), area->height() - 5));
    // The button notices the departure only through later events, so the test waits up to a second
    // for the flat look.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lookOf(*plain) == Look::Flat; }, 1000));
    EXPECT_FALSE(plain->ib_captured);
}

TEST(ButtonSetters, StylesCaptionPlacesAndPictureSizes)
{
    chrome::uo_toolbar_button button;
    // The style names must match exactly: "checked" in lower case falls back to Normal, as the
    // empty name does.
    for (const auto& [asked, kept] : {std::pair{"Checked", "Checked"}, {"RadioButton", "RadioButton"},
                                      {"Radio", "Radio"}, {"checked", "Normal"}, {"", "Normal"}}) {
        button.of_setstyle(asked);
        EXPECT_EQ(button.buttontype, kept) << asked;
    }
    // Only 24 is taken as asked; any other size tried here becomes 16.
    for (const auto& [asked, kept] : {std::pair{24, 24}, {20, 16}, {32, 16}}) {
        button.of_setpicturesize(asked);
        EXPECT_EQ(button.picture_size, kept) << asked;
    }

    button.of_setpicture("pic\\kj01.ico");
    // An empty name is ignored, so the button keeps its earlier picture.
    button.of_setpicture("");
    EXPECT_EQ(button.picture_name, "pic\\kj01.ico");
    EXPECT_FALSE(button.uo_ico->iconhandle.isNull());

    // Set as plain fields, so nothing is redrawn yet. "Right" is the current place and changes
    // nothing, while "bottom" is a change, and its redraw brings out the sunken look of the
    // checked button. The name is stored in its fixed spelling, "Bottom".
    button.buttontype = "Checked";
    button.checked = true;
    button.of_setalign("Right");           // already set: nothing
    EXPECT_EQ(lookOf(button), Look::Flat);
    button.of_setalign("bottom");
    EXPECT_EQ(button.textalign, "Bottom");
    EXPECT_EQ(lookOf(button), Look::Down);
}

TEST(ButtonSetters, CaptionFromTheTagTriangleAndColours)
{
    chrome::uo_toolbar_button button;
    button.tag = QStringLiteral("标签");
    button.constructor();
    EXPECT_EQ(button.buttontext, "标签");
    EXPECT_EQ(button.st_caption->text(), "标签");

    button.of_childmenu(true);
    // Taking the drop-down back does not hide the triangle; that happens only when constructor
    // runs again.
    button.of_childmenu(false);
    // The button is never shown, so isVisible would be false either way; isHidden tells whether
    // the triangle itself was hidden.
    EXPECT_FALSE(button.uo_triangle->isHidden());
    button.constructor();
    EXPECT_TRUE(button.uo_triangle->isHidden());

    button.of_drawbutton("Up");
    // The new background reaches the icon, the caption and the triangle.
    button.of_setbkcolor(255);
    EXPECT_EQ(button.backcolor(), 255);
    EXPECT_EQ(button.uo_ico->backcolor(), 255);
    EXPECT_EQ(button.st_caption->backColor(), 255);
    EXPECT_EQ(button.uo_triangle->backcolor(), 255);
    EXPECT_EQ(button.ln_top.color, kWhite);   // the edge keeps its colours

    // The item lives on the stack, so the button may only keep a pointer to it and must not delete
    // it.
    rt::MenuItem item("item");
    button.of_setmenu(&item);
    button.of_enabledmenu(false);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_EQ(button.of_getmenu(), &item);
}

} // namespace
} // namespace toolbar_test
