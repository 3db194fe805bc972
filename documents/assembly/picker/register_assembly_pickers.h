#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::assembly {

// w_sel_cpxx_cpcf (into the product lines dw_2) and w_sel_cpxx_cpcf_1 (into the parts dw_4).
void registerAssemblyPickers(rt::WindowClasses& classes);

} // namespace documents::assembly
