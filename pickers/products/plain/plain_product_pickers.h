#pragma once

namespace rt {
class WindowClasses;
}

namespace pickers {

// The plain product pickers of the transfer, price adjustment, purchase return, sales return
// and handset exchange, and the single-product picker w_sel_cpxx_1.
void registerPlainProductPickers(rt::WindowClasses& classes);

} // namespace pickers
