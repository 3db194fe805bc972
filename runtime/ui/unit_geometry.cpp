/*
 * Converts rectangles and points between layout units and pixels, and places controls in units.
 * layout::setGeometry() stores on the control both the units asked for and the pixels they became,
 * and layout::geometry() uses the units while the pixels still match. The other setters read the
 * current geometry, change their part and end in setGeometry(), so the stored pair is renewed
 * together.
 */
#include "unit_geometry.h"

#include "units.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace rt {

namespace {

const char* const kPlacedUnits = "rt_placedUnits";
const char* const kPlacedPixels = "rt_placedPixels";

} // namespace

QRect toPixels(const UnitRect& rect)
{
    // Position and size are rounded apart, so an edge can land a pixel off: x 7 and width 7 give 2
    // and 2, ending at 4, while 14 units are 3 pixels.
    return QRect(units::xToPixels(rect.x), units::yToPixels(rect.y),
                 std::max(0, units::xToPixels(rect.width)), std::max(0, units::yToPixels(rect.height)));
}

UnitRect toUnits(const QRect& pixels)
{
    return {units::xFromPixels(pixels.x()), units::yFromPixels(pixels.y()),
            units::xFromPixels(pixels.width()), units::yFromPixels(pixels.height())};
}

QPoint pointToPixels(const QPoint& point)
{
    return QPoint(units::xToPixels(point.x()), units::yToPixels(point.y()));
}

QPoint pointToUnits(const QPoint& pixels)
{
    return QPoint(units::xFromPixels(pixels.x()), units::yFromPixels(pixels.y()));
}

namespace layout {

UnitRect geometry(const QWidget* control)
{
    const QVariant placedPixels = control->property(kPlacedPixels);
    // A width of 10 units becomes 2 pixels, which would convert back to 9; the stored units give
    // 10 again.
    if (placedPixels.isValid() && placedPixels.toRect() == control->geometry()) {
        const QRect placed = control->property(kPlacedUnits).toRect();
        return {placed.x(), placed.y(), placed.width(), placed.height()};
    }
    return toUnits(control->geometry());
}

void setGeometry(QWidget* control, const UnitRect& rect)
{
    control->setGeometry(toPixels(rect));
    control->setProperty(kPlacedUnits, QRect(rect.x, rect.y, std::max(0, rect.width), std::max(0, rect.height)));
    // Read back from the control, as its minimum or maximum size may have changed what was asked;
    // geometry() compares with the pixels it really has.
    control->setProperty(kPlacedPixels, control->geometry());
}

void move(QWidget* control, int x, int y)
{
    // Taken in units, the size keeps its exact value, so repeated moves do not let it drift.
    UnitRect rect = geometry(control);
    rect.x = x;
    rect.y = y;
    setGeometry(control, rect);
}

void resize(QWidget* control, int width, int height)
{
    UnitRect rect = geometry(control);
    rect.width = width;
    rect.height = height;
    setGeometry(control, rect);
}

void setX(QWidget* control, int x)
{
    move(control, x, geometry(control).y);
}

void setY(QWidget* control, int y)
{
    move(control, geometry(control).x, y);
}

void setWidth(QWidget* control, int width)
{
    resize(control, width, geometry(control).height);
}

void setHeight(QWidget* control, int height)
{
    resize(control, geometry(control).width, height);
}

} // namespace layout

} // namespace rt
