#pragma once

namespace documents::purchase {

// 进货查询: the purchase query w_cx_jhd, opened without a parameter for an operator with the
// right of that name (gf_qx_find tells the others).
void openPurchaseQuery();

} // namespace documents::purchase
