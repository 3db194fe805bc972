#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::purchase {

// The purchase receipt's values in the document-window family.
const DocumentMember& purchaseMember();

} // namespace documents::purchase
