#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace production {

// w_sntdyb, the cement bill-of-lading balance, and w_snzbzyb, the cement quota ledger.
void registerCementWindows(rt::WindowClasses& classes);
void registerCementWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace production
