#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::repair {

// w_wxd_v, the repair opened by its number; its clock is the system's or the one given.
void registerRepairViewWindows(rt::WindowClasses& classes);
void registerRepairViewWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::repair
