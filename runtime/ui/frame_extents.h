#pragma once

#include "window_manager_hints.h"

#include <QMargins>

class QWidget;

namespace rt {

// The frame the window manager puts around the top-level `window` that declares the frame
// `frame`: its title bar and borders, in pixels. Where the window is shown the toolkit knows it;
// before, on X11, the window manager is asked for the frame it would give a window of those
// hints and its answer is waited for (the window itself is left as it is: a native window made
// before it is shown would take its place as that of its content, not of its frame). None
// where neither answers.
QMargins frameExtents(const QWidget& window, const FrameDecorations& frame);

} // namespace rt
