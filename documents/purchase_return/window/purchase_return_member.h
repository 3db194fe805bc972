#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::purchase_return {

// The purchase return's values in the document-window family.
const DocumentMember& purchaseReturnMember();

} // namespace documents::purchase_return
