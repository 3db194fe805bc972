/*
 * Pins down the conversion between layout units and pixels, 32 units to 7 pixels across and 4
 * units to 1 pixel down. The first tests convert bare rectangles and points; the later ones place
 * a widget through rt::layout and read it back, which also depends on the units remembered for
 * that widget.
 */
#include "ui/unit_geometry.h"
#include "ui/units.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(UnitGeometry, UnitsMapToPixelsByTheOneRule)
{
    const struct {
        // Results round to the nearest pixel: a width of 329 gives 71.97 and so 72, a height of 10
        // gives 2.5 and so 3.
        rt::UnitRect units;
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
        EXPECT_EQ(rt::toPixels(c.units), c.pixels);
    }
}

TEST(UnitGeometry, PointsGoThroughTheSameRule)
{
    EXPECT_EQ(rt::pointToPixels({759, 36}), QPoint(166, 9));
    EXPECT_EQ(rt::pointToUnits({7, 3}), QPoint(32, 12));
}

TEST(UnitGeometry, SetsAndReadsControlsInLayoutUnitsAndNeverBelowZero)
{
    QWidget control;
    rt::layout::setGeometry(&control, {91, 200, 640, 96});
    EXPECT_EQ(control.geometry(), QRect(20, 50, 140, 24));
    EXPECT_EQ(rt::layout::geometry(&control), (rt::UnitRect{91, 200, 640, 96}));

    rt::layout::setWidth(&control, -130);
    rt::layout::setHeight(&control, 1112);
    // The width is held at 0 in units too, so the -130 does not come back when read.
    EXPECT_EQ(control.width(), 0);
    EXPECT_EQ(rt::layout::geometry(&control).width, 0);
    EXPECT_EQ(rt::layout::geometry(&control).height, 1112);

    rt::layout::move(&control, 2409, 32);
    EXPECT_EQ(rt::layout::geometry(&control).y, 32);
    EXPECT_EQ(control.x(), rt::units::xToPixels(2409));
}

// 100 and 37 units have no pixel of their own: converting the pixels back gives 101 and 36.
TEST(UnitGeometry, ReadsBackThePlacedUnitsUntilMovedInPixels)
{
    QWidget control;
    rt::layout::setGeometry(&control, {100, 37, 330, 93});
    EXPECT_EQ(rt::layout::geometry(&control), (rt::UnitRect{100, 37, 330, 93}));

    // 330 and 331 units both show as 72 pixels, so only remembered units can tell them apart.
    rt::layout::setWidth(&control, 331);
    EXPECT_EQ(rt::layout::geometry(&control), (rt::UnitRect{100, 37, 331, 93}));

    // Pixel x was already 22, yet it now reads 101 instead of 100: one move in pixels drops the
    // remembered units of the whole rectangle.
    control.move(22, 10);
    EXPECT_EQ(rt::layout::geometry(&control), rt::toUnits(control.geometry()));
    EXPECT_EQ(rt::layout::geometry(&control).x, 101);
    EXPECT_EQ(rt::layout::geometry(&control).y, 40);
}

} // namespace
