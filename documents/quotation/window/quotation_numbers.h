#pragma once

#include "documents/family/cash_part/cash_row.h"

namespace documents::quotation {

// How the quotations and their receipt rows are numbered.

// BJ20140411001, counted in ywdj among the BJ numbers of the date.
const DocumentNumberRule& documentNumbers();
// The view's stand-in for a number it did not find: BJ202403058, unpadded and counted over
// every document of the date.
const DocumentNumberRule& viewNumbers();
// The receipt row: XSSK201404111, unpadded and counted over every xjdj row of the date.
const DocumentNumberRule& receiptNumbers();
// That receipt row: XSSK numbers, "销售收款", "销售收款[销售单:BJ…]".
const CashRowMember& receiptRow();

} // namespace documents::quotation
