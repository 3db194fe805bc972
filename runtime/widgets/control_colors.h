#pragma once

#include <QtGlobal>

class QWidget;

namespace rt::widgets {

// A control's text colour and back colour as colour longs (see ColorCode). The
// back colour fills the control; transparent lets its parent show through. A
// negative value leaves the palette as it is.
void applyTextColor(QWidget& control, qint64 code);
void applyBackColor(QWidget& control, qint64 code);
// The back colour of a window's area: it fills the area behind its controls, and the edits on
// it stay drawn as edits are, on their own ground.
void applyAreaBackColor(QWidget& area, qint64 code);

} // namespace rt::widgets
