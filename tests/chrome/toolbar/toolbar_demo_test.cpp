/*
 * Exercises the small demo application around the toolbar: its windows, its menus and its
 * start-up. The fixture registers the demo windows by name, and the tests open them through that
 * registry as the program does. The last test needs no windows and only builds toolbars from the
 * two spare menus.
 */
#include "toolbar_host.h"

#include "chrome/toolbar/demo/m_main1.h"
#include "chrome/toolbar/demo/m_test.h"
#include "chrome/toolbar/demo/register_toolbar_demo_windows.h"
#include "chrome/toolbar/demo/toolbar.h"
#include "chrome/toolbar/demo/w_main2.h"

#include "ui/frame_window.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>

namespace toolbar_test {
namespace {

// Takes the name "w_main" in the registry, which is the window the demo application opens.
class StandInFrame : public rt::FrameWindow {};

class ToolbarDemo : public ::testing::Test {
protected:
    // Has to come before any open by name, since rt::open() receives only the string.
    void SetUp() override { chrome::registerToolbarDemoWindows(rt::windowClasses()); }

    rt::testing::UiTestScope ui;
};

TEST_F(ToolbarDemo, TheTestFrameOpensByNameWithItsMenuAndTakesTheEmptySheet)
{
    ASSERT_EQ(rt::open("w_main2"), 1);
    auto* frame = rt::findWindow<chrome::w_main2>("w_main2");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Untitled");
    EXPECT_EQ(frame->width(), 3959);
    EXPECT_EQ(frame->height(), 2200);
    QStringList dropDowns;
    for (QAction* action : frame->menuBar()->actions())
        dropDowns << action->text();
    EXPECT_EQ(dropDowns, (QStringList{"dsfd", "sdf"}));

    // No entry of the menu does anything.
    bool ranAny = false;
    // select() tells whether an entry ran something. Once one has, the || skips the remaining
    // entries, which is enough to fail the check.
    frame->menu()->forEachDescendant([&](rt::MenuItem& item) { ranAny = ranAny || item.select(); });
    EXPECT_FALSE(ranAny);

    ASSERT_EQ(rt::openSheet("w_test", *frame), 1);
    ASSERT_EQ(frame->sheets().size(), 1);
    EXPECT_EQ(frame->sheets().first()->title(), "asdf");
}

TEST_F(ToolbarDemo, ClosingTheTestFrameTakesItsMenuWithIt)
{
    rt::open("w_main2");
    auto* frame = rt::findWindow<chrome::w_main2>("w_main2");
    ASSERT_NE(frame, nullptr);
    // A QPointer becomes null when its object is destroyed, so it can be examined after the frame
    // is gone; a plain pointer would dangle.
    QPointer<rt::MenuItem> menu = frame->menu();
    EXPECT_EQ(rt::close(frame), 1);
    // Objects released with deleteLater() are destroyed only when that event is delivered. No
    // event loop runs here, so the test delivers it by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
}

TEST_F(ToolbarDemo, TheDemoApplicationOnlyOpensTheFrameByName)
{
    rt::windowClasses().add<StandInFrame>("w_main");
    chrome::toolbar application;
    EXPECT_EQ(application.name(), "toolbar");
    // The argument is arbitrary: the same frame opens whatever is passed.
    application.open("whatever");
    EXPECT_NE(rt::findWindow("w_main"), nullptr);
}

TEST(ToolbarDemoMenus, ToolbarsOverTheSpareMenus)
{
    {
        // Lives in its own block so that this bar and its menu are gone before the second pair is
        // created.
        ToolbarHost host;
        chrome::m_test menu;
        host.bar->of_readmenu(&menu);
        EXPECT_TRUE(host.buttons().empty());
    }
    ToolbarHost host;
    chrome::m_main1 menu;
    rt::MenuItem* disabled = menu.find("m_afafe");
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->select());
    host.bar->of_setalign("Bottom");
    host.bar->of_readmenu(&menu);
    const auto buttons = host.buttons();
    // The buttons exist as soon as the menu is read, without of_draw(), and the disabled one is
    // included.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->buttontext, "aaaaa");
    EXPECT_EQ(buttons[0]->picture_name, "pics\\kj.ico");
    EXPECT_TRUE(buttons[0]->enabledProperty());
    EXPECT_EQ(buttons[1]->buttontext, "afafe");
    EXPECT_FALSE(buttons[1]->enabledProperty());
}

} // namespace
} // namespace toolbar_test
