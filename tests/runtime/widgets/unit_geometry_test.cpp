/*
 * Checks the conversion between layout units and pixels, in which 32 units across make 7 pixels
 * and 4 units down make 1, on bare rectangles, on a placed button and on the screen size.
 */
#include "widgets/command_button.h"
#include "widgets/os_environment.h"
#include "widgets/unit_geometry.h"

#include "ui/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using rt::widgets::UnitRect;

TEST(UnitGeometryTest, UnitsMapToPixelsByTheOneRule)
{
    // Results are rounded, not cut off: 329 × 7 / 32 = 71.97 gives 72, and a height of 10 / 4 =
    // 2.5 gives 3.
    const struct {
        UnitRect units;
        QRect pixels;
    } cases[] = {
        {{0, 0, 32, 4}, {0, 0, 7, 1}},
        {{759, 36, 329, 92}, {166, 9, 72, 23}},       // 759 × 7 / 32 = 166.03
        {{1902, 708, 379, 112}, {416, 177, 83, 28}},
        {{91, 1240, 3886, 1112}, {20, 310, 850, 278}},
        {{-64, -8, 10, 10}, {-14, -2, 2, 3}},
        {{0, 0, -40, -8}, {0, 0, 0, 0}},              // a negative size shows as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units.x);
        EXPECT_EQ(rt::widgets::toPixels(c.units), c.pixels);
    }
}

TEST(UnitGeometryTest, PlacedControlReadsBackItsUnitsUntilMovedInPixels)
{
    QWidget window;
    rt::widgets::CommandButton button(QStringLiteral("cb_3"), QStringLiteral("保存[&S]"),
                                      {759, 36, 329, 92}, &window);
    EXPECT_EQ(button.objectName(), QStringLiteral("cb_3"));
    EXPECT_EQ(button.geometry(), QRect(166, 9, 72, 23));
    EXPECT_EQ(rt::widgets::unitGeometry(button), (UnitRect{759, 36, 329, 92}));

    // Once moved in pixels, the button's units are worked out from its geometry: 10 pixels down
    // read as 40 units and the height of 23 as 92.
    button.move(10, 10);
    EXPECT_EQ(rt::widgets::unitGeometry(button),
              (UnitRect{rt::units::xFromPixels(10), 40, rt::units::xFromPixels(72), 92}));
}

TEST(OsEnvironmentTest, ScreenSizeInUnitsFollowsThePrimaryScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // An ASSERT, because the lines below dereference the screen.
    ASSERT_NE(screen, nullptr);
    const auto pixels = rt::widgets::screenSizeInPixels();
    EXPECT_EQ(pixels.width, screen->size().width());
    EXPECT_EQ(pixels.height, screen->size().height());
    const auto units = rt::widgets::screenSizeInUnits();
    EXPECT_EQ(units.width, rt::units::xFromPixels(pixels.width));
    EXPECT_EQ(units.height, pixels.height * 4);
}

} // namespace
