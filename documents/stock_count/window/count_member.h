#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::stock_count {

// The stock count's values in the document-window family.
const DocumentMember& stockCountMember();

} // namespace documents::stock_count
