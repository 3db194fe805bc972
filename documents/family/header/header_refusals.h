#pragma once

#include <QString>

namespace documents {
class DocumentWindow;
} // namespace documents

namespace documents {

// The list `list` of `window` tells every value it refuses in the list's own words, an emptied
// field among them, where the sortable list alone would let an emptied one go without a word.
void tellEveryRefusal(DocumentWindow& window, const QString& list);

// The same for the header dw_1.
void tellEveryHeaderRefusal(DocumentWindow& window);

} // namespace documents
