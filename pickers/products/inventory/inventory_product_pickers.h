#pragma once

namespace rt {
class WindowClasses;
}

namespace pickers {

// w_sel_cpxx_cprkd (other stock-in), w_sel_cpxx_kcpd (stock count, with the category tree) and
// w_sel_cpxx_lyd (material issue, with its opening name filter): one design on the
// category-tree picker's shape, with the hidden search-column radio buttons. Each writes only
// into the window that opened it, by the product-line rule of that window.
void registerInventoryProductPickers(rt::WindowClasses& classes);

} // namespace pickers
