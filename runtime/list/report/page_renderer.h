#pragma once

#include <QRect>
#include <QRectF>

class QPainter;

namespace rt::text_paint {
class KeptTexts;
}

namespace rt::list {

class ReportDocument;
struct ReportPage;

// Draws a page of a report document onto any painter: the screen preview, a printer
// and a PDF file all go through here. The sheet's top-left corner is at the painter's
// origin; `dotsPerInchX` and `dotsPerInchY` are the painter's pixels per inch of paper
// (a printer's resolution, or a screen's times the preview zoom). With `within`, only that
// part of the sheet is drawn, in the painter's pixels: what falls there is drawn as the
// whole page draws it, and nothing outside it is touched. With `texts`, the texts drawn on a
// raster painter are laid out once and kept there by the caller (the screen's preview); without,
// the page keeps them only while it is drawn.
class PageRenderer {
public:
    static void render(QPainter& painter, const ReportDocument& document, const ReportPage& page, double dotsPerInchX,
                       double dotsPerInchY, const QRect* within = nullptr,
                       rt::text_paint::KeptTexts* texts = nullptr);

    // Where a text is drawn in its box: a pixel of a 96-dpi screen in from either side, so
    // a right-aligned amount never runs into the text of the next box.
    static QRectF textArea(const QRectF& box, double devicePixelsPerUnitX);
};

} // namespace rt::list
