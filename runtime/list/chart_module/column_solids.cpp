/*
 * Paints the top and side faces that give flat columns depth. Nothing is cached: each paint asks
 * the chart where the columns stand now. As a child item of the chart it is deleted with it, and
 * it borrows the series and set pointers, which must stay valid while it can be painted.
 */
#include "column_solids.h"

#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QPolygonF>
#include <QStackedBarSeries>

#include <algorithm>

namespace rt::list {

namespace {

// How far the faces reach back, as a share of a column's width.
constexpr double kDepthShare = 0.35;

} // namespace

ColumnSolids::ColumnSolids(QChart* chart, QStackedBarSeries* series, QBarSet* set)
    : QGraphicsItem(chart), m_chart(chart), m_series(series), m_set(set)
{
    setZValue(10);
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF ColumnSolids::boundingRect() const
{
    return m_chart->rect();
}

void ColumnSolids::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double half = m_series->barWidth() / 2;
    const QColor front = m_set->color();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(front.darker(170), 0));
    for (int column = 0; column < m_set->count(); ++column) {
        const double value = m_set->at(column);
        // Column n is centred on x = n, so with a bar width of 0.5 column 2 spans 1.75 to 2.25. A
        // value of -3 runs from the zero line down to -3, which keeps topLeft above bottomRight.
        const QPointF topLeft = m_chart->mapToPosition(QPointF(column - half, std::max(value, 0.0)), m_series);
        const QPointF bottomRight = m_chart->mapToPosition(QPointF(column + half, std::min(value, 0.0)), m_series);
        const double depth = (bottomRight.x() - topLeft.x()) * kDepthShare;
        if (depth <= 0)
            continue;
        // Screen y grows downwards, so the faces lean up and to the right; a column 40 wide gets
        // an offset of 14 each way.
        const QPointF back(depth, -depth);
        const QPointF topRight(bottomRight.x(), topLeft.y());
        painter->setBrush(front.lighter(135));
        painter->drawPolygon(QPolygonF({topLeft, topRight, topRight + back, topLeft + back}));
        painter->setBrush(front.darker(135));
        painter->drawPolygon(QPolygonF({topRight, bottomRight, bottomRight + back, topRight + back}));
    }
    painter->restore();
}

} // namespace rt::list
