#pragma once

#include <Qt>

#include <functional>

class QWidget;

namespace rt {

// The window manager may minimise or maximise a window whose frame has no box for it (openbox
// draws every box whatever the hints ask for): such a state is given back at once, as a close
// without a close box is refused. The window goes back to the state it stood in: the one the
// program set last, or the one the window manager gave that the window's boxes allow (a restore
// is not fought). That state is kept from the changes as they come, never taken from the old
// state the toolkit reports with a change: on the way back from a minimise the toolkit clears
// and sets the maximised state again, and the window manager reports a restore in between.

// The states the window manager may not give the window now: Qt::WindowMinimized,
// Qt::WindowMaximized, both or none.
using RefusedStates = std::function<Qt::WindowStates()>;

// Watches the top-level `window` for as long as it lives.
void refuseWindowManagerStates(QWidget& window, RefusedStates refused);

// For a window of the toolkit's own (a message box), which no Window runtime watches: every
// state of `refused` the window manager gives it is given back.
void refuseWindowManagerStates(QWidget& window, Qt::WindowStates refused);

// The state `window` stands in, minimised or not, as the watch above keeps it; for a window
// without that watch, the state the toolkit holds for it.
Qt::WindowStates standingWindowState(const QWidget& window);

} // namespace rt
