#pragma once

class QWidget;

namespace rt {

// The whole text of a one-line field selected, so that the keys typed next replace it: an edit,
// a masked field, or a control by the edit inside it (an editable drop-down). Other controls
// have no text to select.
void selectFieldText(QWidget* field);

} // namespace rt
