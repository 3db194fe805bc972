#pragma once

#include "criteria_table.h"

class QWidget;

namespace rt {
class Window;
}

namespace queries {

// Reads the fields of a criteria table from the controls of `window`, found by their
// names: an edit mask (its text and date), a drop-down list, a one-line edit, a check box
// or radio button. A name without a control reads as an empty, unticked field, so a
// criterion on a control the window leaves out adds nothing.
FieldReader fieldsOfWindow(const QWidget& window);
FieldReader fieldsOfWindow(const rt::Window& window);

} // namespace queries
