#pragma once

#include <QtGlobal>

class QWidget;

namespace rt::widgets {

// A control's text colour and back colour as colour longs (see ColorCode). The
// back colour fills the control; transparent lets its parent show through. A
// negative value leaves the palette as it is.
void applyTextColor(QWidget& control, qint64 code);
void applyBackColor(QWidget& control, qint64 code);

} // namespace rt::widgets
