/*
 * Draws line controls straight onto a widget's painter, converting layout units to pixels only at
 * paint time. The back colour is filled first, so the lines stay on top.
 */
#include "drawn_line.h"

#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "widgets/color_code.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace chrome {

void paintLine(QPainter& painter, const DrawnLine& line, const QPalette& palette)
{
    if (!line.visible)
        return;
    const QColor color = rt::widgets::ColorCode(line.color).color(palette);
    if (!color.isValid())
        return;
    // Thickness uses the vertical scale whatever the line's direction, and a result of 0 pixels is
    // raised to 1.
    const int width = qMax(1, rt::units::yToPixels(line.thickness));
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint from = rt::pointToPixels(line.begin);
    const QPoint to = rt::pointToPixels(line.end);
    // Both ends can land on the same pixel; a flat-capped line without length would paint nothing,
    // so a point is drawn.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    painter.restore();
}

void paintBackAndLines(QPainter& painter, const QWidget& widget, qint64 backcolor,
                       std::initializer_list<const DrawnLine*> lines)
{
    painter.fillRect(widget.rect(), rt::widgets::ColorCode(backcolor).color(widget.palette()));
    for (const DrawnLine* line : lines)
        paintLine(painter, *line, widget.palette());
}

} // namespace chrome
