#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace reports {

// The receivables and payables reports w_yfkbb_ysk and w_yfkbb and the bank funds report
// w_yhzhzjbb, on the computer's clock or on `clock`,
// which must outlive the registration.
void registerReceivablesWindows(rt::WindowClasses& classes);
void registerReceivablesWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace reports
