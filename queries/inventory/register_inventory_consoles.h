#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace queries {

// w_cx_cprk, w_cx_lyd and w_cx_qckc, on the computer's clock or on `clock`.
void registerInventoryConsoles(rt::WindowClasses& classes);
void registerInventoryConsoles(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace queries
