#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace queries {

// w_cx_jhd and w_jhsptj, on the computer's clock or on `clock`.
void registerPurchaseQueries(rt::WindowClasses& classes);
void registerPurchaseQueries(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace queries
