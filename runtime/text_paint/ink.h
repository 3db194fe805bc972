#pragma once

#include <QRectF>

class QTextLayout;

namespace rt::text_paint {

// Where the glyphs of a laid-out text fall, from the layout's origin: the union of their
// outlines' boxes.
QRectF inkOf(const QTextLayout& layout);

// Whether a text whose outlines' boxes are `ink` leaves every pixel outside `clip` as it is:
// its glyphs, with the pixel their edges may shade beside them and the rounding of their
// places, stand on pixels wholly inside the clip. Such a text drawn without the clip draws
// what it would draw with it, and a clip costs a raster painter as much as a short text.
bool staysInside(const QRectF& ink, const QRectF& clip);

} // namespace rt::text_paint
