#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace reports {

// Every report window of this folder, on the computer's clock or on `clock`, which must
// outlive the registration.
void registerBalanceReportWindows(rt::WindowClasses& classes);
void registerBalanceReportWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace reports
