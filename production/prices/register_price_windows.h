#pragma once

namespace rt {
class WindowClasses;
}

namespace production {

// w_report_dejg, the concrete quota price print.
void registerPriceWindows(rt::WindowClasses& classes);

} // namespace production
