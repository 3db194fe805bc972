#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::stock_in {

// The other stock-in's values in the document-window family.
const DocumentMember& stockInMember();
// Its view's: the same window without quick copy, titled 产品入库单, whose save sums up the
// partner and keeps the outstanding amount.
const DocumentMember& stockInViewMember();

} // namespace documents::stock_in
