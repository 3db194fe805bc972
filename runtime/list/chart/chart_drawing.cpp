/*
 * Forwards drawing to the charts module, which the first call may have to load.
 */
#include "chart_drawing.h"

#include "chart_module.h"

namespace rt::list {

void drawChart(QPainter& painter, const QRectF& target, const ChartData& data)
{
    if (const ChartModule* module = chartModule())
        module->drawChart(painter, target, data);
}

} // namespace rt::list
