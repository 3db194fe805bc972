#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace rt::text_paint {

// The font a figure is drawn in within a box `width` wide: `font` itself where the figure is
// no wider, else the largest smaller size of it found in which it fits, so that a figure too
// wide for its box keeps every digit and stays clear of its neighbour rather than losing its
// first digits at the box's edge. Measured on `device`, or on the screen without one; never
// below one point.
QFont fittedFont(const QFont& font, const QString& figure, double width, const QPaintDevice* device = nullptr);

} // namespace rt::text_paint
