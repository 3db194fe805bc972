#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::purchase_return {

// The return window w_jh_th. Its save stamp reads `clock`'s time; the clock must outlive the
// registration (the program passes the system clock).
void registerPurchaseReturnWindows(rt::WindowClasses& classes);
void registerPurchaseReturnWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::purchase_return
