#pragma once

#include "list/chart/chart_data.h"

#include <QRectF>

class QPainter;

namespace rt::list {

// Draws the chart of `data` into `target` of any painter (the module's drawChart).
void paintChart(QPainter& painter, const QRectF& target, const ChartData& data);

} // namespace rt::list
