/*
 * Converts between layout units and pixels, and lets a control give back the units it was placed
 * with. placeInUnits stores both the units and the resulting pixel geometry as properties on the
 * control, and unitGeometry trusts the units only while that geometry still matches. This avoids
 * rounding drift from converting back and forth.
 */
#include "unit_geometry.h"

#include "ui/units.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace rt::widgets {
namespace {

constexpr const char* kPlacedUnits = "rt_placedUnits";
constexpr const char* kPlacedPixels = "rt_placedPixels";

} // namespace

QRect toPixels(const UnitRect& units)
{
    // Resize formulas can reach negative sizes on a very small window: they show as 0.
    return QRect(rt::units::xToPixels(units.x), rt::units::yToPixels(units.y),
                 std::max(0, rt::units::xToPixels(units.width)),
                 std::max(0, rt::units::yToPixels(units.height)));
}

UnitRect toUnits(const QRect& pixels)
{
    return UnitRect{rt::units::xFromPixels(pixels.x()), rt::units::yFromPixels(pixels.y()),
                    rt::units::xFromPixels(pixels.width()), rt::units::yFromPixels(pixels.height())};
}

QPoint pointToUnits(const QPoint& pixels)
{
    return QPoint(rt::units::xFromPixels(pixels.x()), rt::units::yFromPixels(pixels.y()));
}

void placeInUnits(QWidget& control, const UnitRect& units)
{
    const QRect pixels = toPixels(units);
    control.setGeometry(pixels);
    control.setProperty(kPlacedUnits, QRect(units.x, units.y, units.width, units.height));
    // Read back from the control, since its minimum or maximum size may have changed what was
    // asked for.
    control.setProperty(kPlacedPixels, control.geometry());
}

UnitRect unitGeometry(const QWidget& control)
{
    const QVariant placedPixels = control.property(kPlacedPixels);
    // A control moved away and back to the same pixels matches again. A negative width, shown as
    // 0, is also returned as it was placed.
    if (placedPixels.isValid() && placedPixels.toRect() == control.geometry()) {
        const QRect units = control.property(kPlacedUnits).toRect();
        return UnitRect{units.x(), units.y(), units.width(), units.height()};
    }
    return toUnits(control.geometry());
}

} // namespace rt::widgets
