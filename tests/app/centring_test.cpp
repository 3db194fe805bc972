// Centring a window on the screen and in a frame. Positions are held in pixels, so a
// place in layout units reads back as the nearest the pixels allow.
#include "app/f_autocenter.h"
#include "app/gf_center_window.h"

#include "ui/frame_window.h"
#include "ui/units.h"
#include "ui/window.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

int xAsShown(int units) { return rt::units::xFromPixels(rt::units::xToPixels(units)); }
int yAsShown(int units) { return rt::units::yFromPixels(rt::units::yToPixels(units)); }

struct CentreCase {
    int screenWidth;
    int screenHeight;
    int width;
    int height;
};

class CentreOnScreen : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreOnScreen, HalvesWhatTheScreenHasBeyondTheWindowCutTowardZero)
{
    const CentreCase& c = GetParam();
    rt::Window window(rt::WindowKind::Main);
    window.setSize(c.width, c.height);
    app::gf_center_window(window, {c.screenWidth, c.screenHeight});
    EXPECT_EQ(window.x(), xAsShown((c.screenWidth - window.width()) / 2));
    EXPECT_EQ(window.y(), yAsShown((c.screenHeight - window.height()) / 2));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CentreOnScreen,
                         ::testing::Values(CentreCase{4681, 1952, 2000, 1000},
                                           CentreCase{3341, 1000, 2000, 1000},   // odd difference
                                           CentreCase{1699, 700, 2000, 1000}));  // larger than the screen

TEST(CentreOnScreen, TheSpecimenWindowLandsAtItsPlace)
{
    rt::Window window(rt::WindowKind::Main);
    window.setSize(2000, 1000);
    app::gf_center_window(window, {4681, 1952});
    EXPECT_EQ(window.x(), xAsShown(1340));
    EXPECT_EQ(window.y(), 476);
}

TEST(CentreOnScreen, AnUnknownScreenLeavesTheWindowWhereItIs)
{
    rt::Window window(rt::WindowKind::Main);
    window.setSize(2000, 1000);
    window.setPosition(320, 200);
    const int x = window.x();
    const int y = window.y();
    app::gf_center_window(window, {});
    EXPECT_EQ(window.x(), x);
    EXPECT_EQ(window.y(), y);
}

TEST(CentreInFrame, AWindowLargerThanTheClientAreaGoesToTheCorner)
{
    rt::FrameWindow frame;
    frame.setSize(1000, 800);
    rt::Window window(rt::WindowKind::Main);
    window.setSize(4000, 4000);
    window.setPosition(640, 400);
    app::f_autocenter(&window, &frame, 1);
    EXPECT_EQ(window.x(), 0);
    EXPECT_EQ(window.y(), 0);
}

// Across: half what the client area leaves, less 10. Down: the frame's outer height counts
// against twice its client area, so a frame taller than its client area lifts the window.
TEST(CentreInFrame, HalvesTheClientAreaLessTenAcrossAndCountsTheFramesHeightDown)
{
    rt::FrameWindow frame;
    frame.setSize(3000, 2400);
    frame.widget()->show();
    // A client area of 3000 × 2000 inside the frame's 2400: what bars would take.
    frame.clientArea()->setFixedSize(rt::units::xToPixels(3000), rt::units::yToPixels(2000));
    QCoreApplication::processEvents();
    rt::Window window(rt::WindowKind::Main);
    window.setSize(1000, 800);
    window.setPosition(0, 0);
    const int clientWidth = frame.workspaceWidth();
    const int clientHeight = frame.workspaceHeight();
    ASSERT_NEAR(clientWidth, 3000, 5);
    ASSERT_NEAR(clientHeight, 2000, 5);
    ASSERT_NEAR(frame.height(), 2400, 5);
    app::f_autocenter(&window, &frame, 1);
    EXPECT_EQ(window.x(), xAsShown((clientWidth - window.width()) / 2 - 10));
    EXPECT_EQ(window.y(), yAsShown((2 * clientHeight - window.height() - frame.height()) / 2));
    EXPECT_NEAR(window.x(), 990, 5);
    EXPECT_NEAR(window.y(), 400, 5);
}

TEST(CentreInFrame, NoFrameOrNoWindowMovesNothing)
{
    rt::Window window(rt::WindowKind::Main);
    window.setPosition(640, 400);
    const int x = window.x();
    app::f_autocenter(&window, nullptr, 1);
    EXPECT_EQ(window.x(), x);
    app::f_autocenter(nullptr, nullptr, 0);
}

} // namespace
