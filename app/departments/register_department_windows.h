#pragma once

namespace rt {
class WindowClasses;
}

namespace app {

// The department window w_bmxx.
void registerDepartmentWindows(rt::WindowClasses& classes);

} // namespace app
