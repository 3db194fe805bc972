/*
 * Draws a straight line as a widget of its own, sized to the line's bounding box plus a margin.
 * The ends are kept in layout units and turned into parent pixels for both placing and painting.
 */
#include "line.h"

#include "color_code.h"
#include "ui/unit_geometry.h"
#include "ui/units.h"

#include <QPainter>

namespace rt::widgets {

Line::Line(const QString& name, const QPoint& beginUnits, const QPoint& endUnits,
           int thicknessUnits, qint64 colorCode, QWidget* parent)
    : QWidget(parent), m_thicknessPixels(qMax(1, rt::units::yToPixels(thicknessUnits))),
      m_colorCode(colorCode)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Needs the pixel thickness, already set in the initializer list, for its margin.
    setEnds(beginUnits, endUnits);
}

void Line::setEnds(const QPoint& beginUnits, const QPoint& endUnits)
{
    m_begin = beginUnits;
    m_end = endUnits;
    // Normalized because the ends may come in either order.
    const QRect span = QRect(rt::pointToPixels(beginUnits), rt::pointToPixels(endUnits)).normalized();
    // The pen is centred on the line: keep room for its width on every side.
    const int margin = m_thicknessPixels;
    setGeometry(span.adjusted(-margin, -margin, margin, margin));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(ColorCode(m_colorCode).color(palette()), m_thicknessPixels);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Parent pixels become widget pixels here: a level line from (10, 5), 1 pixel thick, has its
    // widget at (9, 4) and starts at (1, 1).
    const QPoint origin = geometry().topLeft();
    painter.drawLine(rt::pointToPixels(m_begin) - origin, rt::pointToPixels(m_end) - origin);
}

} // namespace rt::widgets
