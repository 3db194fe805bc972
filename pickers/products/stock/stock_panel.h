#pragma once

namespace rt::list {
class ListControl;
}

namespace pickers {

// Retrieves the stock panel (d_sel_spxx_spkc) for the product on `row` of `products`, or for
// "-1", which names no product, when that row is not there.
void showStockOf(rt::list::ListControl& panel, const rt::list::ListControl& products, int row);

} // namespace pickers
