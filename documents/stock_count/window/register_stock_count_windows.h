#pragma once

namespace rt {
class Clock;
class WindowClasses;
} // namespace rt

namespace documents::stock_count {

// Registers w_ysd_cktz and w_ysd_qckc, on the system clock or on `clock`.
void registerStockCountWindows(rt::WindowClasses& classes);
void registerStockCountWindows(rt::WindowClasses& classes, const rt::Clock& clock);
// Registers the count's view w_ysd_cktz_v.
void registerStockCountViewWindows(rt::WindowClasses& classes);
void registerStockCountViewWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::stock_count
