#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::assembly {

// w_cpcf and w_cpzz.
void registerAssemblyWindows(rt::WindowClasses& classes);

} // namespace documents::assembly
