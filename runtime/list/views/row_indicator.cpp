#include "row_indicator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rt::list {

namespace {

// A hand pointing right at the row: the cuff, the fist with the thumb on top, the index finger
// stretched out, and two lines for the folded fingers. Drawn in a 16 × 16 box.
QPixmap pointingHand()
{
    QPixmap mark(16, 16);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor outline(70, 45, 20);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(3.5, 4.5, 7, 8), 2, 2);
    QPainterPath finger;
    finger.addRoundedRect(QRectF(8, 4.5, 7, 3), 1.5, 1.5);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(5, 2.5, 4.5, 3.5), 1.5, 1.5);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(255, 232, 190));
    painter.drawPath(fist.united(finger).united(thumb));
    painter.drawLine(QPointF(7.5, 9), QPointF(10.5, 9));
    painter.drawLine(QPointF(7.5, 11), QPointF(10.5, 11));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 51, 153));
    painter.drawRect(QRectF(0.5, 5.5, 2.5, 6));
    return mark;
}

QPixmap outlinedPointer()
{
    QPixmap mark(12, 12);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pointer;
    pointer.moveTo(2, 1.5);
    pointer.lineTo(10.5, 6);
    pointer.lineTo(2, 10.5);
    pointer.closeSubpath();
    painter.setPen(QPen(QColor(0, 51, 153), 1.2));
    painter.drawPath(pointer);
    return mark;
}

} // namespace

QIcon rowIndicatorIcon(bool filled)
{
    return QIcon(filled ? pointingHand() : outlinedPointer());
}

} // namespace rt::list
