#pragma once

class QLineEdit;

namespace rt::widgets {

// Keeps what the operator types or pastes into `edit` (a drop-down's edit) within `bytes` GBK
// bytes, the width of the char column it fills; 0 sets no limit. A key more is not taken, a
// longer text put in is cut and told, as the single-line edits do.
void keepWithinGbkBytes(QLineEdit& edit, int bytes);

} // namespace rt::widgets
