#pragma once

class QComboBox;

namespace rt::list {

// A read-only drop-down looks as any other drop-down, and as a read-only edit does: not
// greyed. It keeps its place in the tab order, but opens no list and takes no choice, from the
// mouse, the wheel or the keys.
void setDropDownReadOnly(QComboBox& box, bool readOnly);

} // namespace rt::list
