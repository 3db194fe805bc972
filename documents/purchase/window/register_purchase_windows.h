#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::purchase {

// The purchase receipt w_ysd. Its list of recent documents counts back from `clock`'s today
// and its save stamp reads the clock's time; the clock must outlive the registration (the
// program passes the system clock).
void registerPurchaseWindows(rt::WindowClasses& classes);
void registerPurchaseWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::purchase
