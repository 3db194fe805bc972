#pragma once

#include "documents/family/cash_part/cash_row.h"

namespace documents::purchase_return {

// How the purchase returns and their refund rows are numbered.

// JTH20140411001, counted in ywdj among the JTH numbers of the date.
const DocumentNumberRule& documentNumbers();
// The refund row: THJHK20140411001, counted in xjdj among the THJHK numbers of the date.
const DocumentNumberRule& refundNumbers();
// That refund row: THJHK numbers, "进货退货款", "进货退货款[退货单:JTH…]".
const CashRowMember& refundRow();

} // namespace documents::purchase_return
