#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::purchase {

// The purchase receipt view w_ysd_v, on the computer's clock or on `clock`.
void registerPurchaseView(rt::WindowClasses& classes);
void registerPurchaseView(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::purchase
