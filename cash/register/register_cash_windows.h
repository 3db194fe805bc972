#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::cash {

// The lists, entry dialogs and views of the four kinds of cash row.
void registerCashWindows(rt::WindowClasses& classes);
void registerCashWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::cash
