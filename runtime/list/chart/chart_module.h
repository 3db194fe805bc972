#pragma once

#include "chart_data.h"

#include <functional>

class QPainter;
class QRectF;
class QWidget;

namespace rt::list {

class ListPresenter;

// What the list engine asks of the charts module (chart_module/), the one part of the
// program that uses Qt Charts. The module is loaded at the first chart shown or printed,
// so a start that shows none does not load Qt Charts.
struct ChartModule {
    // A presenter named `name` (the graph object's name) showing the chart of what `rows`
    // gives, read anew at each refresh(); a child of `parent`.
    ListPresenter* (*newPresenter)(const QString& name, std::function<ChartData()> rows, QWidget* parent);
    // Draws the chart of `data` into `target` of any painter (a preview page, a printer,
    // a PDF), at the painter's own resolution.
    void (*drawChart)(QPainter& painter, const QRectF& target, const ChartData& data);
};

// The module, loaded once from the program's folder, or else from where the build made it;
// null when it cannot be loaded, which the first caller is told through a message.
const ChartModule* chartModule();

} // namespace rt::list

// The one function the module exports, by this unmangled name: its table.
extern "C" const rt::list::ChartModule* kestravaChartModule();
