#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::quotation {

// The quotation's values for the family's window.
const DocumentMember& quotationMember();

// The quotation view's: its own design without navigation and product button, its number
// stand-in for a number not stored, and a blank header for it without handler.
const DocumentMember& quotationViewMember();

} // namespace documents::quotation
