#pragma once

#include <Qt>

class QWidget;

namespace rt {

// Whether the key is held down at this moment, as a key event of another key can ask it
// ("is Enter down?"). Return and the keypad's Enter are one key; Shift, Control and Alt are
// read from the keyboard state.
bool isKeyDown(Qt::Key key);

// Enter and Esc in a window go to its default and cancel buttons (Window::setDefaultButton),
// except where the control with the focus uses the key itself: a focused button, an editable
// multi-line text, or a control marked here (a list that moves on Enter). The mark covers the
// control's children too.
void setHandlesEnter(QWidget* control, bool handles = true);
void setHandlesEscape(QWidget* control, bool handles = true);

// Starts the keyboard routing; every Window does so when it is made.
void installKeyRouting();

} // namespace rt
