#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::stock_in {

// w_cprk_v, on the computer's clock or on `clock`.
void registerStockInViewWindows(rt::WindowClasses& classes);
void registerStockInViewWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::stock_in
