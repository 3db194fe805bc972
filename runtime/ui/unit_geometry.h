#pragma once

#include <QRect>

class QWidget;

namespace rt {

// A place in layout units: position relative to the parent's client area, then size.
struct UnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

QRect toPixels(const UnitRect& rect);
UnitRect toUnits(const QRect& pixels);

// Geometry of any control in layout units. Sizes below zero, which resize formulas reach on a
// window made very small, are applied as zero.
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
