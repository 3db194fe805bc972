#include "row_indicator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rt::list {

QIcon rowIndicatorIcon(bool filled)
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
    painter.setBrush(filled ? QBrush(QColor(0, 84, 204)) : QBrush(Qt::NoBrush));
    painter.drawPath(pointer);
    return QIcon(mark);
}

} // namespace rt::list
