#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::purchase {

// The purchase view's values in the document-window family: the purchase lists without
// navigation, product selection, quick copy and serial import, the plain line grid for every
// invoice kind, and a save that checks the warehouse, gives every line the header's
// warehouse and writes no save stamp.
const DocumentMember& purchaseViewMember();

} // namespace documents::purchase
