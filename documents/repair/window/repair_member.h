#pragma once

namespace rt::list {
class ListStore;
}

namespace documents {
struct DocumentMember;
}

namespace documents::repair {

// The repair's values for the family's window.
const DocumentMember& repairMember();

// The kind of a repair's state wb3: 441 for "返厂维修" and "客户取机" (the handset is away or
// handed back), 431 for "客户送修" and "厂家返回", 0 for any other state or none.
int repairStateKind(const rt::list::ListStore& header);

// The kind the repair window gives every line: its state's kind, 431 for a state outside the four.
int repairLineKind(const rt::list::ListStore& header);

} // namespace documents::repair
