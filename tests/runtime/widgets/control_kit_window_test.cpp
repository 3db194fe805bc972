/*
 * Opens one window holding a control of each kind and checks that an operator's action reaches the
 * handler registered for it by control name and event name. The fixture opens and activates the
 * window; a parameterized test then looks up the control, registers a counting handler, runs the
 * action of its case and expects a single call. The cases are rows of a table, so a new event
 * needs a new row and, if its control is new, a line in the window's constructor. A separate test
 * checks names, places and stacking.
 */
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/group_box.h"
#include "widgets/multi_line_edit.h"
#include "widgets/picture_control.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/split_bar.h"
#include "widgets/static_text.h"
#include "widgets/track_bar.h"

#include "active_window.h"
#include "open_window.h"

#include "ui/control_builder.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

namespace kit = rt::widgets;

// A window built of the control kit the way the system's windows are: each control named and
// placed by its own constructor, the builder adopting it.
class w_kit : public rt::Window {
public:
    w_kit()
        : Window(rt::WindowKind::Popup)
    {
        setSize(4000, 2400);
        // The builder is a local that ends with the constructor; the controls live on in the
        // window, which finds them by name afterwards.
        rt::ControlBuilder build(*this);
        build.add(new kit::CommandButton(QStringLiteral("cb_3"), QStringLiteral("保存[&S]"), {759, 36, 329, 92}), 210);
        build.add(new kit::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("横向"), {100, 200, 400, 80}), 20);
        build.add(new kit::RadioButton(QStringLiteral("rb_1"), QStringLiteral("按金额"), {600, 200, 400, 80}), 30);
        build.add(new kit::SingleLineEdit(QStringLiteral("sle_1"), {100, 300, 800, 88}), 40);
        build.add(new kit::MultiLineEdit(QStringLiteral("mle_1"), {100, 400, 800, 300}), 50);
        build.add(new kit::EditMask(QStringLiteral("em_1"), QStringLiteral("###"), {100, 720, 400, 88}), 60);
        // Kept in a variable to add entries: the selectionchanged case presses Down and needs
        // something to choose.
        auto* paper = build.add(new kit::DropDownListBox(QStringLiteral("ddlb_zzdx"), {100, 820, 600, 400}), 70);
        paper->addItem(QStringLiteral("A4"));
        paper->addItem(QStringLiteral("A3"));
        build.add(new kit::StaticText(QStringLiteral("st_1"), QStringLiteral("帮助"), {1000, 300, 400, 72}));
        build.add(new kit::PictureControl(QStringLiteral("p_1"), QStringLiteral("res\\logo2.jpg"), {1000, 400, 400, 200}));
        build.add(new kit::SplitBar(QStringLiteral("st_7"), {1500, 300, 32, 800}));
        build.add(new kit::TrackBar(QStringLiteral("htb_1"), {1000, 1200, 699, 88}, {}), 80);
        // Added last, yet beneath the controls it frames.
        build.add(new kit::GroupBox(QStringLiteral("gb_1"), QStringLiteral("打印"), {50, 150, 1200, 700}));
    }
};

class ControlKitWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = openWindow<w_kit>(QStringLiteral("w_kit"));
        ASSERT_NE(window, nullptr);
        // Qt gives keyboard focus only within the active window, and cases such as getfocus, or
        // modified on leaving the multi-line edit, depend on focus really moving.
        ASSERT_TRUE(showActive(*window->widget()));
    }

    // Finds a control by the name its constructor gave. The tests check the result before they use
    // it as a widget.
    QWidget* control(const char* name) const { return window->control(QString::fromLatin1(name)); }

    rt::testing::UiTestScope ui;
    w_kit* window = nullptr;
};

TEST_F(ControlKitWindowTest, ControlsKeepTheNameAndPlaceTheirConstructorGave)
{
    QWidget* save = control("cb_3");
    ASSERT_NE(save, nullptr);
    // Controls become children of the client area, not of the window's outer widget.
    EXPECT_EQ(save->parentWidget(), window->clientArea());
    EXPECT_EQ(rt::layout::geometry(save), (rt::UnitRect{759, 36, 329, 92}));
    // Qt paints siblings in the order of the child list, so index 0 is the bottom. gb_1 was added
    // last and must have been moved there, or it would cover the controls it frames.
    EXPECT_EQ(window->clientArea()->children().indexOf(control("gb_1")), 0);
}

// One row of the event table. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits and underscores. The action also receives the window, for cases that
// need a second control.
struct EventCase {
    const char* name;
    const char* control;
    const char* event;
    std::function<void(QWidget& control, rt::Window& window)> operate;
};

// Joins the opened window of the fixture with a row of the table, which TEST_P reads through
// GetParam().
class ControlKitEvents : public ControlKitWindowTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ControlKitEvents, TheOperatorsActionRunsTheWindowsHandlerOfThatEvent)
{
    QWidget* target = control(GetParam().control);
    ASSERT_NE(target, nullptr);
    int runs = 0;
    // Registered once the window is open, so events raised while opening are not counted. The
    // count must be exactly 1: an event raised twice by one action fails as well.
    window->on(QString::fromLatin1(GetParam().control), QString::fromLatin1(GetParam().event), [&] { ++runs; });

    GetParam().operate(*target, *window);

    EXPECT_EQ(runs, 1);
}

// Clicks near the top left corner, in the control's own coordinates. The window goes unused but
// keeps the signature EventCase asks for.
void click(QWidget& control, rt::Window&)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(3, 3));
}

// Digits suit both the plain edit and the "###" mask. Enter commits them, so two typed characters
// still make one modified.
void typeAndPressEnter(QWidget& control, rt::Window&)
{
    QTest::keyClicks(&control, QStringLiteral("12"));
    QTest::keyClick(&control, Qt::Key_Return);
}

// The closing lambda names each test after its row, so a failure shows the control and event at
// once.
INSTANTIATE_TEST_SUITE_P(
    ByName, ControlKitEvents,
    ::testing::Values(
        EventCase{"command_button_clicked", "cb_3", "clicked", click},
        EventCase{"check_box_clicked", "cbx_1", "clicked", click},
        EventCase{"radio_button_clicked", "rb_1", "clicked", click},
        EventCase{"static_text_clicked", "st_1", "clicked", click},
        EventCase{"picture_clicked", "p_1", "clicked", click},
        EventCase{"single_line_edit_modified", "sle_1", "modified", typeAndPressEnter},
        EventCase{"edit_mask_modified", "em_1", "modified", typeAndPressEnter},
        EventCase{"multi_line_edit_modified", "mle_1", "modified",
                  [](QWidget& mle, rt::Window& window) {
                      // Commits by leaving: the focus has to be in this edit first, so that moving
                      // it to sle_1 takes it away and raises modified.
                      mle.setFocus();
                      QTest::keyClicks(&mle, QStringLiteral("x"));
                      window.control(QStringLiteral("sle_1"))->setFocus();
                  }},
        EventCase{"drop_down_list_selectionchanged", "ddlb_zzdx", "selectionchanged",
                  [](QWidget& ddlb, rt::Window&) { QTest::keyClick(&ddlb, Qt::Key_Down); }},
        EventCase{"static_text_doubleclicked", "st_1", "doubleclicked",
                  [](QWidget& st, rt::Window&) { QTest::mouseDClick(&st, Qt::LeftButton, {}, QPoint(3, 3)); }},
        EventCase{"split_bar_moved", "st_7", "moved",
                  [](QWidget& bar, rt::Window&) {
                      // Press and release at the same point, with no move between them, already
                      // count as one moved. The bar is 32 units wide, about 7 pixels, so x 3 lies
                      // inside it.
                      QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(3, 10));
                      QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(3, 10));
                  }},
        EventCase{"track_bar_moved", "htb_1", "moved",
                  [](QWidget& htb, rt::Window&) { QTest::keyClick(&htb, Qt::Key_Left); }},
        EventCase{"edit_getfocus", "sle_1", "getfocus",
                  [](QWidget& sle, rt::Window&) { sle.setFocus(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
