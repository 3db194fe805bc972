/*
 * Paints the application's icon in code, so no image file is loaded. One drawing routine is run
 * for each size and the results are collected in a single QIcon.
 */
#include "application_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rt::widgets {

namespace {

// Drawn on a 64 × 64 grid and scaled to `size`.
QPixmap paintedAt(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Must come before the drawing calls, which use grid units. At size 16 the factor is 0.25, so
    // a pen 2 units wide covers half a pixel.
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient tile(0, 2, 0, 62);
    tile.setColorAt(0, QColor(0x22, 0x9a, 0x7e));
    tile.setColorAt(1, QColor(0x0e, 0x4d, 0x6e));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    const QColor ink(0x15, 0x2a, 0x3a);
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(0xf4, 0xf7, 0xfa));
    p.drawRoundedRect(QRectF(17, 7, 26, 48), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2c, 0x9c, 0xd8));
    p.drawRect(QRectF(21, 13, 18, 31));
    p.setBrush(ink);
    p.drawEllipse(QPointF(30, 49.5), 2.4, 2.4);

    // Painted after the upright body because it overlaps that body's right edge, at x = 43.
    QPainterPath tag;
    tag.moveTo(36, 38);
    tag.lineTo(51, 38);
    tag.lineTo(59, 46.5);
    tag.lineTo(51, 55);
    tag.lineTo(36, 55);
    tag.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(51.5, 46.5), 2.6, 2.6);
    p.setPen(QPen(QColor(0x7a, 0x3c, 0x06), 1.5));
    p.setBrush(QColor(0xf5, 0x9a, 0x23));
    // The hole is cut from the shape, so the tile's gradient shows through it.
    p.drawPath(tag.subtracted(hole));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 44), QPointF(46, 44));
    p.drawLine(QPointF(40, 49.5), QPointF(46, 49.5));
    return pixmap;
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(paintedAt(size));
    return icon;
}

} // namespace rt::widgets
