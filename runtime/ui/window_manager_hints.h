#pragma once

#include "x11_connection.h"

class QWidget;

namespace rt {

// What a window's frame offers, as the window declares it.
struct FrameDecorations {
    bool titleBar = true;
    bool controlMenu = true;
    bool minimizeBox = true;
    bool maximizeBox = true;
    bool resizable = true;
};

// Writes the frame into the hints an X11 window manager reads (_MOTIF_WM_HINTS): the decorations
// and the functions together, so that a title bar without boxes is not read as "every
// decoration". Qt writes only the functions for that case. Call it when the window is created and
// not yet mapped; elsewhere than on X11 it does nothing.
void writeWindowManagerHints(QWidget& window, const FrameDecorations& frame);

#ifdef RT_UI_ON_X11
// The same for an X11 window of the program's, with a title bar.
void writeWindowManagerHints(xcb_connection_t* connection, xcb_window_t window, const FrameDecorations& frame);
#endif

} // namespace rt
