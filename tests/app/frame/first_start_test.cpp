// The first start: the frame's open opens the company window before the frame is shown. Once
// the frame shows, the company window is the active one and what the operator types goes into
// its first field.
#include "frame_fixture.h"

#include "app/w_main.h"
#include "masterdata/company/register_company_windows.h"

#include "common/globals/app_globals.h"

#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using frame_tests::FrameTest;

TEST_F(FrameTest, AtTheFirstStartTheCompanyWindowKeepsTheKeyboardOnceTheFrameShows)
{
    masterdata::registerCompanyWindows(rt::windowClasses());
    common::globals().ugsmc = QStringLiteral("");
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    rt::Window* company = rt::findWindow(QStringLiteral("w_gsxx"));
    ASSERT_NE(company, nullptr);
    QWidget* companyWindow = company->widget()->window();
    QWidget* frameWindow = frame->widget()->window();

    // The window system grants the frame the activation it asked for as it was shown, after
    // the company window's own.
    QApplication::setActiveWindow(frameWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(companyWindow, 1000));
    auto* form = company->control<rt::list::ListControl>(QStringLiteral("dw_1"));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(form->isAncestorOf(focus));
    EXPECT_EQ(focus->objectName(), QStringLiteral("dwmc"));
    QTest::keyClicks(focus, QStringLiteral("Haiwan"));
    EXPECT_EQ(form->getText(), QStringLiteral("Haiwan"));

    // Once the operator has typed, the frame activated again is the operator's choice.
    QApplication::setActiveWindow(frameWindow);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), frameWindow);
}

} // namespace
