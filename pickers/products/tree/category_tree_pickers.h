#pragma once

namespace rt {
class WindowClasses;
}

namespace pickers {

// w_sel_cpxx_qckc, w_sel_cpxx, w_sel_cpxx_bjd, w_sel_cpxx_wxd and w_sel_cpxx_xsd: the
// category-tree picker with each member's captions and places.
void registerCategoryTreePickers(rt::WindowClasses& classes);

} // namespace pickers
