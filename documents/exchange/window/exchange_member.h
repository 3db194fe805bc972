#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::exchange {

// The exchange's values for the family's window.
const DocumentMember& exchangeMember();

} // namespace documents::exchange
