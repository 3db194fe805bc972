#pragma once

#include "list/chart/chart_data.h"

class QChart;

namespace rt::list {

// Builds the stacked-column chart of `data`: one bar set, a category axis along the
// bottom and a value axis on the left, both labelled, and the title above; its columns drawn
// as solids when `data` asks for them.
QChart* makeChart(const ChartData& data);

} // namespace rt::list
