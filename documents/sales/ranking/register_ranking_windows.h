#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents {

// w_xsph, on the system clock or on the one given.
void registerSalesRankingWindows(rt::WindowClasses& classes);
void registerSalesRankingWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents
