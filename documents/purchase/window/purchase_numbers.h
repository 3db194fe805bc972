#pragma once

#include "documents/family/cash_part/cash_row.h"

namespace documents::purchase {

// How the purchase receipts and the payments saved in their view are numbered.

// JH20140411001, counted in ywdj among the JH numbers of the date.
const DocumentNumberRule& receiptNumbers();
// The view's stand-in for a number it did not find: JH2014041143, unpadded and counted over
// every document of the date.
const DocumentNumberRule& viewNumbers();
// The payment row saved in the view: JHFK201404114, unpadded and counted over every cash row
// of the date.
const DocumentNumberRule& viewPaymentNumbers();
// That payment row: JHFK numbers, "进货付款", "进货付款[进货单:JH…]".
const CashRowMember& viewPaymentRow();

} // namespace documents::purchase
