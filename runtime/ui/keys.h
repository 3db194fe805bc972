#pragma once

#include <Qt>

class QWidget;

namespace rt {

// Whether the key is held down at this moment, as a key event of another key can ask it
// ("is Enter down?"). Return and the keypad's Enter are one key; Shift, Control and Alt are
// read from the keyboard state.
bool isKeyDown(Qt::Key key);

// Presses `key` in `receiver` for the operator (Enter that moves on as Tab does) and lets it go
// again in the control that has the focus then, as a keyboard does: a key pressed and never
// released would count as held from then on (isKeyDown), for every later focus move.
void typeKeyIn(QWidget* receiver, Qt::Key key);

// Enter and Esc in a window go to its default and cancel buttons (Window::setDefaultButton),
// except where the control typed in uses the key itself: a control that accepts the key (an
// editable multi-line text, an open drop-down list), a focused command button (Enter only), or
// a control marked here that lets the key pass but moves on it (a list). The mark covers the
// control's children too.
void setHandlesEnter(QWidget* control, bool handles = true);
void setHandlesEscape(QWidget* control, bool handles = true);

// Starts the keyboard routing; every Window does so when it is made.
void installKeyRouting();

} // namespace rt
