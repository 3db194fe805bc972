#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The company window w_gsxx.
void registerCompanyWindows(rt::WindowClasses& classes);

} // namespace masterdata
