#pragma once

#include "documents/family/cash_part/cash_row.h"

namespace documents::sales_return {

// How the sales returns and their refund rows are numbered.

// XTH20140411001, counted in ywdj among the XTH numbers of the date.
const DocumentNumberRule& documentNumbers();
// The refund row: THXSK20140411001, counted in xjdj among the THXSK numbers of the date.
const DocumentNumberRule& refundNumbers();
// That refund row: THXSK numbers, "销售退货款", "销售退货款[退货单:XTH…]".
const CashRowMember& refundRow();

} // namespace documents::sales_return
