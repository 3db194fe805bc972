#pragma once

namespace documents {
class DocumentWindow;
} // namespace documents

namespace documents {

// The header dw_1 of `window` tells every value it refuses in the list's own words, an emptied
// field among them, where the sortable list alone would let an emptied one go without a word.
void tellEveryHeaderRefusal(DocumentWindow& window);

} // namespace documents
