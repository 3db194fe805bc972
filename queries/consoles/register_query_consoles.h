#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace queries {

// The query consoles over document lines, the cash journal and the older customer and supplier
// files, each a member of the one console window, opened on the computer's clock (or `clock`).
void registerQueryConsoles(rt::WindowClasses& classes);
void registerQueryConsoles(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace queries
