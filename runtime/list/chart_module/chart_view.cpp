/*
 * Shows a chart that is rebuilt whole from the row callback, first in the constructor. The new
 * chart is set before the old one is deleted, since setChart hands the old one back.
 */
#include "chart_view.h"

#include "chart_building.h"

namespace rt::list {

ChartView::ChartView(const QString& name, std::function<ChartData()> rows, QWidget* parent)
    : QChartView(parent), m_rows(std::move(rows))
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    refresh();
}

QRect ChartView::objectRect(int row, QStringView name) const
{
    return row == 0 && name.compare(objectName(), Qt::CaseInsensitive) == 0 ? rect() : QRect();
}

void ChartView::refresh()
{
    QChart* old = chart();
    setChart(makeChart(m_rows()));
    delete old;
}

} // namespace rt::list
