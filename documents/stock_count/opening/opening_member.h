#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::stock_count {

// The opening stock's values in the document-window family.
const DocumentMember& openingStockMember();

} // namespace documents::stock_count
