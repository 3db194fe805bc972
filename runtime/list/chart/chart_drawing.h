#pragma once

#include "chart_data.h"

#include <QRectF>

class QPainter;

namespace rt::list {

// Draws the chart of `data` into `target` of any painter (a preview page, a printer,
// a PDF), at the painter's own resolution; without the charts module the place stays
// empty.
void drawChart(QPainter& painter, const QRectF& target, const ChartData& data);

} // namespace rt::list
