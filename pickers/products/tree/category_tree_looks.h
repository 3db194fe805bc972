#pragma once

#include "category_tree_picker.h"

namespace pickers {

// The looks other pickers on this shape start from and change where theirs differ.

// The opening-stock picker's: 3118 × 2420, the boxes in two columns at the top, the focus
// starting in the list.
CategoryTreePickerLook openingStockLook();
// The repair document's: 3017 × 2628, the captions "检索按型号:" … "按厂家助记码:", the stock
// panel framed by "对应商品库存"; products cannot be added from it.
CategoryTreePickerLook repairLook();

} // namespace pickers
