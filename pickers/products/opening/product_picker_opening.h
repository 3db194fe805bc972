#pragma once

#include <array>

namespace common {
class sle_filter;
}
namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}

namespace pickers {

// Moves a product picker sideways to its opener's x plus the x of the opener's print button
// cb_7, keeping its height; a picker whose opener has no such button stays where it is.
void placeBesideOpenersPrintButton(rt::Window& picker);

// Binds the product pickers' five search boxes, in order, to the model, the name, the code,
// the product's mnemonic and the maker's mnemonic of the product list.
void bindProductSearchBoxes(rt::list::ListControl* products, const std::array<common::sle_filter*, 5>& boxes);

} // namespace pickers
