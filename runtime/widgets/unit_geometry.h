#pragma once

#include "unit_rect.h"

#include <QPoint>
#include <QRect>

class QWidget;

namespace rt::widgets {

// Each of x, y, width and height goes through the one rule of ui/units.h on its own axis.
QRect toPixels(const UnitRect& units);
UnitRect toUnits(const QRect& pixels);
QPoint pointToUnits(const QPoint& pixels);

// Places a control by layout units. The units are remembered, so unitGeometry()
// gives back exactly what was placed until the control is moved or resized in
// pixels by something else; from then on it converts the pixel geometry.
void placeInUnits(QWidget& control, const UnitRect& units);
UnitRect unitGeometry(const QWidget& control);

} // namespace rt::widgets
