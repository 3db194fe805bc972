#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace reports {

// Every report window of this folder, on the computer's clock or on `clock`, which must
// outlive the registration.
void registerReportWindows(rt::WindowClasses& classes);
void registerReportWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace reports
