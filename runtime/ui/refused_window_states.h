#pragma once

#include <Qt>

class QWidget;

namespace rt {

// The window manager may minimise or maximise a window whose frame has no box for it (openbox
// draws every box whatever the hints ask for): such a state is given back at once, as a close
// without a close box is refused. `refused` holds Qt::WindowMinimized, Qt::WindowMaximized or both.

// Gives back what of `refused` the top-level `window` is in now and was not in `before`, keeping
// the rest of its state; called when the window manager changed its state from `before`.
void giveBackRefusedStates(QWidget& window, Qt::WindowStates refused, Qt::WindowStates before);

// For a window of the toolkit's own (a message box), which no Window runtime watches: every
// state of `refused` the window manager gives it is given back.
void refuseWindowManagerStates(QWidget& window, Qt::WindowStates refused);

} // namespace rt
