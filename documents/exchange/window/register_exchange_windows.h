#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::exchange {

// w_xshj, the handset exchange; its clock is the system's or the one given.
void registerExchangeWindows(rt::WindowClasses& classes);
void registerExchangeWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::exchange
