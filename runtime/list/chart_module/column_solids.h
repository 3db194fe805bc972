#pragma once

#include <QGraphicsItem>

class QBarSet;
class QChart;
class QStackedBarSeries;

namespace rt::list {

// The depth of a chart's columns: over each column of `series` a top face and on its right a
// side face, in lighter and darker shades of the column's colour, so that every column stands
// as a solid. It draws where the columns stand when it is painted, so it follows the chart's
// layout; it lies over the chart's plot and takes no input.
class ColumnSolids : public QGraphicsItem {
public:
    ColumnSolids(QChart* chart, QStackedBarSeries* series, QBarSet* set);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QChart* m_chart;
    QStackedBarSeries* m_series;
    QBarSet* m_set;
};

} // namespace rt::list
