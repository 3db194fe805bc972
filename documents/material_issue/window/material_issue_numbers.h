#pragma once

#include "documents/family/cash_part/cash_row.h"

namespace documents::material_issue {

// How the material issues and their receipt rows are numbered.

// LY_140411001 (the operator's uid, empty here, stands between "LY" and "_"), counted in ywdj
// among every number of the date that begins with "LY".
const DocumentNumberRule& documentNumbers();
// The receipt row: SK20140411001, counted over every xjdj row of the date.
const DocumentNumberRule& receiptNumbers();
// That receipt row: SK numbers, "销售收款", "销售收款[销售单:LY_…]".
const CashRowMember& receiptRow();

} // namespace documents::material_issue
