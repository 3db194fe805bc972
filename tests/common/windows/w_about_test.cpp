/*
 * Opens the about box and checks its content, then each way of closing it. The box is a response
 * window, so rt::open does not return until it is closed; everything done to it therefore runs in
 * a callback registered beforehand with whenOpened. After the open returns, the tests check that
 * the window no longer exists.
 */
#include "common/windows/register_common_windows.h"
#include "common/windows/w_about.h"

#include "window_place.h"

#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/picture_control.h"
#include "widgets/static_text.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>

#include <ostream>

#include <gtest/gtest.h>

namespace {

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override { common::registerCommonWindows(rt::windowClasses()); }

    rt::testing::UiTestScope ui;
};

TEST_F(AboutBox, ShowsProductLineVersionAndLogoCentredAndNothingToEdit)
{
    // Set inside the callback and checked at the end; otherwise the test would pass even if none
    // of the checks in it had run.
    bool seen = false;
    ui.modal.whenOpened("w_about", [&](rt::Window& about) {
        seen = true;
        EXPECT_EQ(about.title(), QStringLiteral("版本说明"));
        EXPECT_EQ(about.kind(), rt::WindowKind::Response);
        EXPECT_EQ(placeOf(about), centredPlace(about));
        auto* product = about.control<rt::widgets::StaticText>(QStringLiteral("st_bbsm"));
        auto* version = about.control<rt::widgets::StaticText>(QStringLiteral("st_9"));
        auto* logo = about.control<rt::widgets::PictureControl>(QStringLiteral("p_2"));
        auto* ok = about.control<rt::widgets::CommandButton>(QStringLiteral("cb_ok"));
        // The controls are looked up by name and type, and a null pointer must stop the callback
        // before the lines below use it.
        ASSERT_TRUE(product && version && logo && ok);
        EXPECT_EQ(product->text(), QStringLiteral("Veloradazovedi V3(单机/网络)"));
        EXPECT_FALSE(product->isEnabled());
        EXPECT_EQ(version->text(), QStringLiteral("V3.3.17"));
        EXPECT_EQ(logo->pictureName(), QStringLiteral("res\\LOGO1.jpg"));
        EXPECT_FALSE(logo->picture().isNull());
        EXPECT_EQ(ok->text(), QStringLiteral("确定[&C]"));
        // The box must contain no input control of any kind: no line edit, text edit or spin box.
        EXPECT_TRUE(about.widget()->findChildren<QLineEdit*>().isEmpty());
        EXPECT_TRUE(about.widget()->findChildren<QTextEdit*>().isEmpty());
        EXPECT_TRUE(about.widget()->findChildren<QAbstractSpinBox*>().isEmpty());
        // Clicking the button closes the box, which lets the rt::open below return 1.
        about.triggerEvent("cb_ok", "clicked");
    });
    EXPECT_EQ(rt::open(QStringLiteral("w_about")), 1);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_about")));
}

// One way of closing the box; the label names the test and its printed parameter.
struct CloseCase {
    const char* label;
    std::function<void(rt::Window&)> act;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.label; }


// AboutBox already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class AboutBoxCloses : public AboutBox, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutBoxCloses, ByItsOneButton)
{
    ui.modal.whenOpened("w_about", [](rt::Window& about) {
        GetParam().act(about);
        // Gives a close that was queued by the action time to run while the box is still in its
        // callback.
        QTest::qWait(20);
    });
    EXPECT_EQ(rt::open(QStringLiteral("w_about")), 1);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_about")));
}

// Enter and Esc are sent to the box as keys, while the last case closes its top-level widget
// directly, without the button.
INSTANTIATE_TEST_SUITE_P(
    Keys, AboutBoxCloses,
    ::testing::Values(
        CloseCase{"Enter", [](rt::Window& w) { QTest::keyClick(w.widget(), Qt::Key_Return); }},
        CloseCase{"Esc", [](rt::Window& w) { QTest::keyClick(w.widget(), Qt::Key_Escape); }},
        CloseCase{"ControlMenu", [](rt::Window& w) { w.widget()->window()->close(); }}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
