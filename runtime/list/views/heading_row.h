#pragma once

#include <QRect>
#include <QRectF>
#include <QString>

class QFontMetrics;

namespace rt::list {

class ViewLayout;

// The layout y in the header band at which a grid's row of headings begins: the texts that
// stand wholly above its highest heading make a title of their own above the grid, the
// headings begin under them. 0 when no text stands there.
int headingRowTop(const ViewLayout& layout);

// Where a heading's text `text` is drawn down its label area `label`: over the pixel rows its
// own box `box` covers (only the box's top and height count), grown about its middle to the
// height the text takes in `metrics` with `alignment`, broken to the label's width, where the
// text is taller than the box, and kept within the label. A box whose middle lies within a
// pixel of the label's stands over the whole label: centred there, the text is where the box
// puts it, short of the rounding of pixels.
QRect headingTextArea(const QRect& label, const QRectF& box, const QFontMetrics& metrics, int alignment,
                      const QString& text);

} // namespace rt::list
