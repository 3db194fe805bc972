/*
 * Exercises the wait window from opening to closing: its text and button, its return to the centre
 * whenever it is hidden or shown, and its end through the button or the caller. SetUp registers
 * the window classes before opening w_wait by name, then looks up the instance the tests work on.
 */
#include "common/windows/register_common_windows.h"
#include "common/windows/w_wait.h"

#include "window_place.h"

#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/static_text.h"

#include <gtest/gtest.h>

namespace {

class WaitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        common::registerCommonWindows(rt::windowClasses());
        ASSERT_EQ(rt::open(QStringLiteral("w_wait")), 1);
        wait = rt::findWindow<common::w_wait>(QStringLiteral("w_wait"));
        // A fatal failure here keeps the test body from running, so no test dereferences a null
        // pointer.
        ASSERT_NE(wait, nullptr);
    }

    rt::testing::UiTestScope ui;
    common::w_wait* wait = nullptr;
};

TEST_F(WaitWindow, OpensCentredWithItsTextAndCancelButton)
{
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->st_1->text(), QStringLiteral("请稍侯....."));
    EXPECT_EQ(wait->cb_1->text(), QStringLiteral("cancel"));
    EXPECT_EQ(placeOf(*wait), centredPlace(*wait));
}

TEST_F(WaitWindow, HidingAndShowingPutItBackInTheCentre)
{
    // Moved off centre first, since otherwise the check would pass even if hiding did nothing.
    wait->setPosition(0, 0);
    wait->setVisible(false);
    EXPECT_EQ(placeOf(*wait), centredPlace(*wait));
    wait->setPosition(10, 10);
    wait->setVisible(true);
    EXPECT_EQ(placeOf(*wait), centredPlace(*wait));
}

TEST_F(WaitWindow, CancelClosesOnlyTheWaitWindowAndTheCallersCloseThenDoesNoHarm)
{
    wait->cb_1->click();
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_wait")));
    EXPECT_EQ(rt::close(rt::findWindow(QStringLiteral("w_wait"))), -1);
}

TEST_F(WaitWindow, StaysOpenUntilTheCallerClosesIt)
{
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_wait")));
    EXPECT_EQ(rt::close(wait), 1);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_wait")));
}

} // namespace
