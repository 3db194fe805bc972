/*
 * Drives the main window for the tests: it opens the frame, chooses windows from its menu and
 * finds buttons by caption. Menu entries are matched to windows through their "opensWindow"
 * property, and a class without an entry is opened by name. Opening is followed by a short run of
 * the event loop, so that queued work is done before a test looks at the result. The helpers that
 * assert return nothing, so a caller has to check for fatal failures itself if it must stop.
 */
#include "frame_menu.h"

#include "app/menu/m_main.h"
#include "app/pages/register_page_windows.h"
#include "app/register_all_windows.h"
#include "app/w_main.h"

#include "common/globals/app_globals.h"

#include "ui/menu_item.h"
#include "ui/open_windows.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QElapsedTimer>
#include <QVariant>

#include <gtest/gtest.h>

namespace app_tests {

void letTheEventLoopRun()
{
    QElapsedTimer clock;
    clock.start();
    // Runs for the full 100 ms even when nothing is queued, so timers due within that time get
    // their turn.
    while (clock.elapsed() < 100)
        rt::testing::processEvents();
}

void openTheFrame()
{
    ASSERT_EQ(rt::open(QStringLiteral("w_main")), 1);
    letTheEventLoopRun();
    rt::Window* frame = rt::findWindow(QStringLiteral("w_main"));
    ASSERT_NE(frame, nullptr);
    // Sheets stay open, and so does the frame; a window that refuses to close fails the test.
    for (rt::Window* window : rt::openWindows().windows())
        if (window != frame && !window->isSheet())
            ASSERT_EQ(rt::openWindows().close(window), 1) << window->className().toStdString();
    letTheEventLoopRun();
}

rt::MenuItem* menuEntryOpening(const QString& className)
{
    auto* frame = rt::findWindow<app::w_main>(QStringLiteral("w_main"));
    // Null therefore also means that the frame is not open, not just that no entry matches.
    if (!frame)
        return nullptr;
    rt::MenuItem* found = nullptr;
    frame->menu().forEachDescendant([&](rt::MenuItem& item) {
        if (!found && item.property("opensWindow").toString() == className)
            found = &item;
    });
    return found;
}

void openFromTheMenu(const QString& className)
{
    if (rt::MenuItem* entry = menuEntryOpening(className))
        ASSERT_TRUE(entry->select()) << className.toStdString();
    else
        ASSERT_EQ(rt::open(className), 1) << className.toStdString();
    letTheEventLoopRun();
}

std::vector<std::string> reachableWindowClasses()
{
    std::vector<std::string> reachable;
    {
        // The menu is built on its own, without a frame. The inner block destroys it before the
        // globals are reset below, so the caller starts from default values.
        app::m_main menu;
        QStringList opened = app::windowClassesOpenedBy(menu);
        for (const QString& name : app::pageTargetWindows())
            if (!opened.contains(name))
                opened << name;
        rt::WindowClasses classes;
        app::registerAllWindows(classes);
        for (const QString& name : opened)
            if (classes.contains(name))
                reachable.push_back(name.toStdString());
    }
    common::globals() = {};
    return reachable;
}

rt::widgets::CommandButton* buttonCaptioned(rt::Window& window, const QString& caption)
{
    // The blanks are removed from a copy of the caption, so "商 品 选 择" is found by "商品选择" and the
    // button keeps its text.
    for (auto* button : window.widget()->findChildren<rt::widgets::CommandButton*>())
        if (button->text().remove(u' ').startsWith(caption) && button->isVisible())
            return button;
    return nullptr;
}

} // namespace app_tests
