#pragma once

#include <QStringList>

namespace rt {
class WindowClasses;
}

namespace app {

// The eight navigation pages w_display_j, _c, _jh, _xs, _wx, _kc, _cw and _xz.
void registerPageWindows(rt::WindowClasses& classes);

// The work windows the pages open, each once.
QStringList pageTargetWindows();

} // namespace app
