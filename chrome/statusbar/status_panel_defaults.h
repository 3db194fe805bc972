#pragma once

#include "us_statusbar_panel.h"

namespace chrome {

// Fills in what a panel left at its initial values: whether it has a picture (from
// `picturename`, whatever `havebitmap` said), "None.bmp" for none, a minimum width of 19
// pixels, the face "宋体", 9 points, the window-text colour and the bar's background colour.
void completePanelDefaults(us_statusbar_panel& panel, qint64 backgroundColor);

} // namespace chrome
