/*
 * Registers both chart windows under their names, each built on request from the same class with a
 * different kind.
 */
#include "register_chart_windows.h"

#include "chart_window.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace production {

void registerChartWindows(rt::WindowClasses& classes)
{
    registerChartWindows(classes, rt::SystemClock::instance());
}

// The factories capture the clock by reference, so it must outlive them and their windows.
void registerChartWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_sctb"), [&clock] { return std::make_unique<ChartWindow>(productionCharts(), clock); });
    classes.add(QStringLiteral("w_xstb"), [&clock] { return std::make_unique<ChartWindow>(salesCharts(), clock); });
}

} // namespace production
