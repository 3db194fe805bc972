/*
 * Draws report primitives one at a time on a painter it only refers to, which must outlive it.
 * Each call of draw turns the primitive's units into device pixels, then draws by its kind; pen
 * and brush stay as the caller set them.
 */
#include "plain_page_painter.h"

#include "list/report/report_primitive.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace bench {

using rt::list::ReportPrimitive;

PlainPagePainter::PlainPagePainter(QPainter& painter, double perUnitX, double perUnitY, double fontScale)
    : m_painter(painter), m_x(perUnitX), m_y(perUnitY), m_fontScale(fontScale)
{
}

const QFont& PlainPagePainter::fontOf(const ReportPrimitive& primitive)
{
    QFont& font = m_fonts[primitive.font.face + QString::number(primitive.font.points)
                          + QString::number(primitive.font.weight)];
    if (font.family().isEmpty()) {
        font = QFont(primitive.font.face);
        font.setPointSizeF(primitive.font.points * m_fontScale);
        if (primitive.font.weight > 0)
            font.setWeight(QFont::Weight(std::clamp(primitive.font.weight, 100, 900)));
    }
    return font;
}

void PlainPagePainter::draw(const ReportPrimitive& primitive)
{
    // At 0.5 pixels a unit, a box that begins at 100 units and is 300 wide begins at pixel 50 and
    // is 150 wide.
    const QRectF rect(primitive.rect.x() * m_x, primitive.rect.y() * m_y, primitive.rect.width() * m_x,
                      primitive.rect.height() * m_y);
    switch (primitive.kind) {
    case ReportPrimitive::Kind::Text: {
        const QFont& font = fontOf(primitive);
        m_painter.setFont(font);
        const Qt::Alignment across = primitive.align == ReportPrimitive::Align::Right ? Qt::AlignRight
            : primitive.align == ReportPrimitive::Align::Center                      ? Qt::AlignHCenter
                                                                                     : Qt::AlignLeft;
        // Measured for the painter's own device, since a text's width depends on the device's
        // resolution. A text 160 pixels wide in a box of 150 is clipped; one that fits is spared
        // the save and restore.
        if (QFontMetricsF(font, m_painter.device()).horizontalAdvance(primitive.text) > rect.width()) {
            m_painter.save();
            // Intersecting keeps a clip already set on the painter in force, and the restore below
            // brings it back alone.
            m_painter.setClipRect(rect, Qt::IntersectClip);
            m_painter.drawText(rect, Qt::AlignVCenter | across, primitive.text);
            m_painter.restore();
        } else {
            m_painter.drawText(rect, Qt::AlignVCenter | across, primitive.text);
        }
        // Drawn after the restore, so that the text's clip does not cut a line lying on the box's
        // edge. Other border kinds draw nothing here.
        if (primitive.border == ReportPrimitive::Border::Underline)
            m_painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        else if (primitive.border == ReportPrimitive::Border::Box)
            m_painter.drawRect(rect);
        break;
    }
    case ReportPrimitive::Kind::Line:
        m_painter.drawLine(QPointF(primitive.from.x() * m_x, primitive.from.y() * m_y),
                           QPointF(primitive.to.x() * m_x, primitive.to.y() * m_y));
        break;
    default: m_painter.drawRect(rect); break;
    }
}

} // namespace bench
