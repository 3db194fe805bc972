#pragma once

#include <Qt>

class QWidget;

namespace rt {

// Shows the minimised top-level `window` again in `standing`, the state it stood in before
// (Qt::WindowMinimized left out). Where the window manager holds that state for it still (a
// maximised window keeps its maximised state while minimised), the window is only mapped again,
// as an X11 client asks to be shown from its icon: the toolkit's own way back from minimised and
// maximised clears the maximised state and sets it again, which the window manager answers with
// a restore and a maximise.
void unminimise(QWidget& window, Qt::WindowStates standing);

// The same in the state the window stands in (refused_window_states.h).
void unminimise(QWidget& window);

} // namespace rt
