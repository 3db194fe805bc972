#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace production {

// w_xybj, the customer credit alarm.
void registerCreditWindows(rt::WindowClasses& classes);
void registerCreditWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace production
