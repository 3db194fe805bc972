#pragma once

#include "unit_rect.h"

#include <QPoint>
#include <QRect>

class QWidget;

namespace rt {

// Each of x, y, width and height goes through the one rule of units.h on its own axis.
QRect toPixels(const UnitRect& rect);
UnitRect toUnits(const QRect& pixels);
QPoint pointToPixels(const QPoint& units);
QPoint pointToUnits(const QPoint& pixels);

// Geometry of any control in layout units. Sizes below zero, which resize formulas reach on a
// window made very small, are applied (and read back) as zero.
//
// The units placed are remembered, so geometry() gives back exactly what was set, although
// several unit values map to one pixel, until the control is moved or resized in pixels by
// something else; from then on it converts the pixel geometry.
namespace layout {

UnitRect geometry(const QWidget* control);
void setGeometry(QWidget* control, const UnitRect& rect);
void move(QWidget* control, int x, int y);
void resize(QWidget* control, int width, int height);
void setX(QWidget* control, int x);
void setY(QWidget* control, int y);
void setWidth(QWidget* control, int width);
void setHeight(QWidget* control, int height);

} // namespace layout

} // namespace rt
