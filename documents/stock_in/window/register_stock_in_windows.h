#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::stock_in {

// w_cprk, on the computer's clock or on `clock`.
void registerStockInWindows(rt::WindowClasses& classes);
void registerStockInWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::stock_in
