#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::assembly {

// w_cpcf_v and w_cpzz_v.
void registerAssemblyViews(rt::WindowClasses& classes);

} // namespace documents::assembly
