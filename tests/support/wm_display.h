#pragma once
// The X display a test under the window manager runs on: the one of its slot (KESTRAVA_WM_SLOT)
// among those scripts/with-display.sh started (KESTRAVA_WM_DISPLAYS), or else the one display
// named in KESTRAVA_WM_DISPLAY (every slot then shares it: run such tests one at a time).

#include <QByteArray>

namespace test {

QByteArray slotDisplay();

} // namespace test
