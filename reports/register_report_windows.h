#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace reports {

// The daily reports, the business history, the cash journal and the sold-goods statistics,
// on the system clock or on the one given.
void registerReportWindows(rt::WindowClasses& classes);
void registerReportWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace reports
