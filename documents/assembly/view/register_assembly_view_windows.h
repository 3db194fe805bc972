#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::assembly {

// The read-only views w_cpcf_v and w_cpzz_v of the split and assembly documents.
void registerAssemblyViewWindows(rt::WindowClasses& classes);

} // namespace documents::assembly
