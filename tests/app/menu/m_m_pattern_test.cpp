// The data-entry menu template: its commands raise the carrier's user events, 删除 opens a
// sheet in w_main2 only, and the window entries arrange the sheets of w_main.
#include "menu_test_support.h"

#include "app/menu/m_m_pattern.h"

#include "ui/frame_window.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

// Stands in for the window that carries the menu and records each user event by name, in the order
// raised.
class Carrier : public rt::Window {
public:
    Carrier() : rt::Window(rt::WindowKind::Main)
    {
        // The lambda copies the pointer, not the text; that holds because string literals live as
        // long as the program.
        for (const char* event : {"ue_add", "ue_upd", "ue_qry", "ue_pro", "ue_prn", "ue_can", "ue_adm", "ue_exit"})
            on(QString::fromLatin1(event), [this, event] { raised << QString::fromLatin1(event); });
    }
    QStringList raised;
};

class TestFrame : public rt::FrameWindow {
public:
    TestFrame() { setSize(3000, 2000); }
};

class SheetWindow : public rt::Window {
public:
    SheetWindow() : rt::Window(rt::WindowKind::Main) { setSize(600, 400); }
};

class TemplateMenu : public ::testing::Test {
protected:
    // Registered once for the whole suite. Both frame names get the same class, so only the name
    // tells w_main from w_main2.
    static void SetUpTestSuite()
    {
        rt::windowClasses().add<TestFrame>(QStringLiteral("w_main"));
        rt::windowClasses().add<TestFrame>(QStringLiteral("w_main2"));
        for (const char* sheet : {"w_test", "pattern_sheet_a", "pattern_sheet_b", "pattern_sheet_c"})
            rt::windowClasses().add<SheetWindow>(QString::fromLatin1(sheet));
    }
    void choose(const char* name) { menu.find(QString::fromLatin1(name))->select(); }

    rt::testing::UiTestScope ui;
    Carrier carrier;
    // Declared after carrier, whose address it takes, so it is built later and destroyed earlier.
    app::m_m_pattern menu{&carrier};
};

TEST_F(TemplateMenu, DataCommandsRaiseTheCarriersEventsAndHelpDoesNothing)
{
    // Ten entries are chosen and eight events expected: m_hlp and m_- must add nothing, and the
    // order of the events must follow the order of choosing.
    for (const char* name : {"m_add", "m_upd", "m_qry", "m_pro", "m_prn", "m_can", "m_adm", "m_exit", "m_hlp", "m_-"})
        choose(name);
    EXPECT_EQ(carrier.raised, (QStringList{"ue_add", "ue_upd", "ue_qry", "ue_pro", "ue_prn", "ue_can", "ue_adm", "ue_exit"}));
    // The modifier is added to the letter's code: 256 + 80 = 336 here and 512 + 80 = 592 below, so
    // the two entries share the letter P without sharing a shortcut.
    EXPECT_EQ(menu.find(QStringLiteral("m_prn"))->shortcut(), 256 + 'P');
    EXPECT_EQ(menu.find(QStringLiteral("m_pro"))->shortcut(), 512 + 'P');
    bool anyOnToolbar = false;
    // The flag only ever turns true, so a single toolbar entry at any depth fails the check.
    menu.forEachDescendant([&](rt::MenuItem& item) { anyOnToolbar |= item.toolbarItemVisible(); });
    EXPECT_FALSE(anyOnToolbar);
}

TEST_F(TemplateMenu, DeleteOpensTheTestSheetInsideTheSecondFrameOnly)
{
    // Chosen first while no frame is open, so the sheet found later can only come from the second
    // choice.
    choose("m_del");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_test")), nullptr) << "without w_main2 nothing opens";
    EXPECT_TRUE(carrier.raised.isEmpty());

    ASSERT_EQ(rt::open(QStringLiteral("w_main2")), 1);
    choose("m_del");
    rt::Window* sheet = rt::findWindow(QStringLiteral("w_test"));
    ASSERT_NE(sheet, nullptr);
    // Finding the sheet is not enough: it must belong to w_main2 and not stand as a window of its
    // own.
    EXPECT_EQ(sheet->frame(), rt::findWindow(QStringLiteral("w_main2")));
}

TEST_F(TemplateMenu, WindowEntriesArrangeTheSheetsOfTheMainFrame)
{
    ASSERT_EQ(rt::open(QStringLiteral("w_main")), 1);
    auto* frame = rt::findWindow<rt::FrameWindow>(QStringLiteral("w_main"));
    for (const char* sheet : {"pattern_sheet_a", "pattern_sheet_b", "pattern_sheet_c"})
        rt::openSheet(QString::fromLatin1(sheet), *frame, rt::SheetArrangement::Original);
    const QRect space = frame->mdiArea()->viewport()->rect();
    choose("m_5");
    QList<QRect> strips;
    for (QMdiSubWindow* sheet : frame->mdiArea()->subWindowList())
        strips << sheet->geometry();
    ASSERT_EQ(strips.size(), 3);
    int top = 0;
    // Walks the strips from the top, each having to start where the one before ended. This relies
    // on the list order of the sheets being their order down the area.
    for (const QRect& strip : strips) {
        EXPECT_EQ(strip.width(), space.width());
        EXPECT_EQ(strip.top(), top);
        // QRect::bottom() is top + height - 1, so a strip at 0 with height 100 ends at 99 and the
        // next starts at 100. After the last strip, top is therefore the summed height.
        top = strip.bottom() + 1;
    }
    EXPECT_EQ(top, space.height()) << "the strips fill the sheet area";

    choose("m_4");
    // Full width was just proved for the strips, so a narrower first sheet shows that the second
    // entry rearranged them.
    EXPECT_LT(frame->mdiArea()->subWindowList()[0]->geometry().width(), space.width()) << "cascaded";
}

} // namespace
