#include "unit_geometry.h"

#include "units.h"

#include <QWidget>

#include <algorithm>

namespace rt {

QRect toPixels(const UnitRect& rect)
{
    return QRect(units::xToPixels(rect.x), units::yToPixels(rect.y),
                 std::max(0, units::xToPixels(rect.width)), std::max(0, units::yToPixels(rect.height)));
}

UnitRect toUnits(const QRect& pixels)
{
    return {units::xFromPixels(pixels.x()), units::yFromPixels(pixels.y()),
            units::xFromPixels(pixels.width()), units::yFromPixels(pixels.height())};
}

namespace layout {

UnitRect geometry(const QWidget* control)
{
    return toUnits(control->geometry());
}

void setGeometry(QWidget* control, const UnitRect& rect)
{
    control->setGeometry(toPixels(rect));
}

void move(QWidget* control, int x, int y)
{
    control->move(units::xToPixels(x), units::yToPixels(y));
}

void resize(QWidget* control, int width, int height)
{
    control->resize(std::max(0, units::xToPixels(width)), std::max(0, units::yToPixels(height)));
}

void setX(QWidget* control, int x)
{
    control->move(units::xToPixels(x), control->y());
}

void setY(QWidget* control, int y)
{
    control->move(control->x(), units::yToPixels(y));
}

void setWidth(QWidget* control, int width)
{
    control->resize(std::max(0, units::xToPixels(width)), control->height());
}

void setHeight(QWidget* control, int height)
{
    control->resize(control->width(), std::max(0, units::yToPixels(height)));
}

} // namespace layout

} // namespace rt
