#pragma once

#include <vector>

class QWidget;

namespace rt {

// Where a control takes the focus: its focus proxy's (that proxy's, and so on), or its own.
QWidget* focusTarget(const QWidget* control);

// Whether Tab can give the control the focus now: it and its focus target are shown within
// `container` and enabled, and the target takes the focus by Tab.
bool takesFocusByTab(const QWidget* control, const QWidget* container);

// A control keeps the number it has in its window's Tab chain, so that the window can find
// where its focus starts when it opens.
void setTabNumber(QWidget* control, int number);

// The numbered controls of the container, by their numbers, ties in reading order (row by row
// from the top, left to right within a row): whichever builder put them, one chain.
std::vector<QWidget*> numberedControls(const QWidget* container);

// The numbered control of the container (the window's client area) that comes first in the Tab
// chain and can take the focus now: the lowest number among the shown, enabled controls that
// take the focus by Tab, ties in reading order. Null when there is none,
// and when a control that takes the focus by Tab carries no number.
QWidget* firstTabStop(const QWidget* container);

} // namespace rt
