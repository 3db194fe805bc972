#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::sales_return {

// The return window w_xsd_th. Its save stamp reads `clock`'s time; the clock must outlive the
// registration (the program passes the system clock).
void registerSalesReturnWindows(rt::WindowClasses& classes);
void registerSalesReturnWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::sales_return
