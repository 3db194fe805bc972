#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::sales {

// The sales window w_xsd. Its list of recent documents counts back from `clock`'s today and
// its save stamp reads the clock's time; the clock must outlive the registration (the program
// passes the system clock).
void registerSalesWindows(rt::WindowClasses& classes);
void registerSalesWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::sales
