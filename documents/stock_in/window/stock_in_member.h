#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::stock_in {

// The other stock-in's values in the document-window family.
const DocumentMember& stockInMember();

} // namespace documents::stock_in
