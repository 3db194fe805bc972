#pragma once

#include <QRectF>

#include <optional>

class QFont;
class QPainter;
class QTextLayout;

namespace rt::text_paint {

// Where the glyphs of a laid-out text fall, from the layout's origin: the union of the
// boxes of their outlines, each widened to whole pixels.
QRectF inkOf(const QTextLayout& layout);

// The ink of a text in `font` where the pixels it shades are known from it: glyphs shaded in
// grey, neither emboldened nor slanted beyond their outlines by the painter (a colour
// filter's spread and a bold or slant the face lacks shade pixels beside the boxes).
std::optional<QRectF> knownInkOf(const QTextLayout& layout, const QFont& font);

// Whether a text whose known ink is `ink` leaves every pixel outside `clip` as it is, both
// where `painter` draws: each pixel it shades lies inside the pixels a raster painter clips
// `clip` to. Such a text drawn without the clip draws what it would draw with it, and a clip
// costs a raster painter as much as a short text. Known only on a painter that is moved at
// most, on a device of one pixel a point.
bool staysInside(const QPainter& painter, const QRectF& ink, const QRectF& clip);

} // namespace rt::text_paint
