#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::assembly {

// The split and assembly windows w_cpcf and w_cpzz and their product pickers w_sel_cpxx_cpcf
// (into the product lines dw_2) and w_sel_cpxx_cpcf_1 (into the parts dw_4); their views are
// registered beside the views (register_assembly_view_windows.h).
void registerAssemblyWindows(rt::WindowClasses& classes);

} // namespace documents::assembly
