#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::repair {

// w_wxd, the repair document; its clock is the system's or the one given.
void registerRepairWindows(rt::WindowClasses& classes);
void registerRepairWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::repair
