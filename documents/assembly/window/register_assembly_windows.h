#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::assembly {

// The split and assembly windows w_cpcf and w_cpzz, their views w_cpcf_v and w_cpzz_v, and
// their product pickers w_sel_cpxx_cpcf (into the product lines dw_2) and w_sel_cpxx_cpcf_1
// (into the parts dw_4).
void registerAssemblyWindows(rt::WindowClasses& classes);

} // namespace documents::assembly
