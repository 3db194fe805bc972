#pragma once

#include <vector>

class QWidget;

namespace rt {

// Puts controls in the order they are read on their window: row by row from the top, left to
// right within a row. The highest control not yet placed opens a row; every control whose top
// lies above that control's middle stands in its row (boxes staggered by less than a row stay
// in their own rows).
void sortInReadingOrder(std::vector<QWidget*>& controls);

} // namespace rt
