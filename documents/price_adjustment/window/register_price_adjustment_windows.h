#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::price_adjustment {

// w_jhtj, the purchase price adjustment; its clock is the system's or the one given.
void registerPriceAdjustmentWindows(rt::WindowClasses& classes);
void registerPriceAdjustmentWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::price_adjustment
