/*
 * Checks the screen size in pixels against Qt's primary screen and the size in units against those
 * pixels.
 */
#include "ui/screen.h"
#include "ui/units.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(Screen, SizeInUnitsFollowsThePrimaryScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const rt::ScreenSize pixels = rt::screenSizeInPixels();
    EXPECT_TRUE(pixels.isKnown());
    EXPECT_EQ(pixels.width, screen->size().width());
    EXPECT_EQ(pixels.height, screen->size().height());
    const rt::ScreenSize units = rt::screenSizeInUnits();
    EXPECT_EQ(units.width, rt::units::xFromPixels(pixels.width));
    // Down the screen one pixel is 4 units, so a height of 1080 pixels gives 4320.
    EXPECT_EQ(units.height, pixels.height * 4);
}

} // namespace
