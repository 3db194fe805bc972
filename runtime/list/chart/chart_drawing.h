#pragma once

#include "chart_data.h"

#include <QRectF>

class QChart;
class QPainter;

namespace rt::list {

// Builds the stacked-column chart of `data`: one bar set, a category axis along the
// bottom and a value axis on the left, both labelled, and the title above.
QChart* makeChart(const ChartData& data);

// Draws the chart of `data` into `target` of any painter (a preview page, a printer,
// a PDF), at the painter's own resolution.
void drawChart(QPainter& painter, const QRectF& target, const ChartData& data);

} // namespace rt::list
