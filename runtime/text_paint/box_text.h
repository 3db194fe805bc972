#pragma once

#include <QRectF>
#include <QString>

class QFont;
class QPainter;

namespace rt::text_paint {

class KeptTexts;

// Texts drawn in a box as QPainter::drawText(box, flags, text) draws them, pixel for pixel,
// from layouts kept between paints in the `texts` of what paints them, where the painter is
// a raster device (a widget, a pixmap, an image). On any other device, a PDF or a printer,
// and for what the kept layouts do not reproduce, the text is left to drawText, so that it
// stays text there.
namespace box_text {

// Whether texts drawn on this painter may come from kept layouts.
bool keepsLayouts(const QPainter& painter);

// As painter.drawText(box, flags, text) for flags of an alignment with Qt::TextSingleLine
// or Qt::TextWordWrap; any other flag is left to drawText. With a `cut`, as drawText inside
// painter.setClipRect(*cut, Qt::IntersectClip).
void draw(KeptTexts& texts, QPainter& painter, const QRectF& box, int flags, const QString& text,
          const QRectF* cut = nullptr);

// The measures of texts in `font` on the painter's device, as QFontMetricsF(font, device)
// gives them, kept by that font where the painter keeps layouts.
qreal advance(KeptTexts& texts, const QPainter& painter, const QFont& font, const QString& text);
qreal wrappedHeight(KeptTexts& texts, const QPainter& painter, const QFont& font, const QRectF& box, int flags,
                    const QString& text);

// The longest start of `text`, ending between two characters, whose advance in `font` is
// `width` at most; kept like the measures.
QString wholeCharactersWithin(KeptTexts& texts, const QPainter& painter, const QFont& font, const QString& text,
                              qreal width);

} // namespace box_text

} // namespace rt::text_paint
