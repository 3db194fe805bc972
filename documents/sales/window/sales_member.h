#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::sales {

// The sales document's values in the document-window family.
const DocumentMember& salesMember();

} // namespace documents::sales
