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

// The kind of every line of a repair, from the header's state wb3: 441 for "返厂维修" and
// "客户取机" (the handset is away or handed back), 431 for any other state.
int repairLineKind(const rt::list::ListStore& header);

} // namespace documents::repair
