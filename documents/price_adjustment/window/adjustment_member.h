#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::price_adjustment {

// The price adjustment's values for the family's window.
const DocumentMember& adjustmentMember();

} // namespace documents::price_adjustment
