#pragma once

#include <QFont>
#include <QHash>
#include <QString>

class QPainter;

namespace rt::list {
struct ReportPrimitive;
}

namespace bench {

// The plainest drawing of a report page's primitives, the floor of the program's page
// renderer: each text drawn by QPainter::drawText in its box, font and alignment, measured
// and clipped to the box where it overflows, with its border; lines as lines, other shapes as
// their rectangles. Units become device pixels by `perUnitX` and `perUnitY`; a font's points
// are scaled by `fontScale` (1 on the paper's own device). Fonts are made once each.
class PlainPagePainter {
public:
    PlainPagePainter(QPainter& painter, double perUnitX, double perUnitY, double fontScale = 1);

    void draw(const rt::list::ReportPrimitive& primitive);

private:
    const QFont& fontOf(const rt::list::ReportPrimitive& primitive);

    QPainter& m_painter;
    double m_x;
    double m_y;
    double m_fontScale;
    QHash<QString, QFont> m_fonts;
};

} // namespace bench
