#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::sales_return {

// The sales return's values in the document-window family.
const DocumentMember& salesReturnMember();

} // namespace documents::sales_return
