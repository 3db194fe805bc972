#pragma once

class QWidget;

namespace rt {

// Tab and Shift+Tab between the controls of a window, by the focus chain the control builder
// sets. A control made of inner widgets (a list with its scroll area and its cells' editors) is
// marked a tab unit: Tab from another control lands on the unit itself (or its focus proxy),
// which puts the focus where it belongs inside, and never on one of its inner widgets, which
// Qt's focus chain holds at places of their own; Tab leaving the unit goes on from the unit's
// place in the chain.
void setTabUnit(QWidget* control);

// The widget Tab (`forward`) or Shift+Tab moves the focus to from `from` within `window`: the
// next in the focus chain that takes Tab, is shown and enabled, and is no inner widget of a tab
// unit. Null when none is found.
QWidget* nextTabStop(const QWidget* window, QWidget* from, bool forward);

// Tab (`forward`) or Shift+Tab from `from`: the focus goes to the next stop of the window that
// holds it (the innermost Window's widget). False, and the focus stays, when there is none.
bool tabOn(QWidget* from, bool forward);

} // namespace rt
