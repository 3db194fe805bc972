#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace production {

// w_sctb and w_xstb, the yearly production and sales charts.
void registerChartWindows(rt::WindowClasses& classes);
void registerChartWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace production
