#pragma once

#include <QtGui/qtguiglobal.h>

// Both the X11 client library and a toolkit built for X11 (its native X11 interface) are needed.
#if defined(RT_UI_WITH_XCB) && QT_CONFIG(xcb)
#define RT_UI_ON_X11

#include <xcb/xcb.h>

class QWidget;

namespace rt::x11 {

// The program's connection to the X server; null where it does not run on X11 (other platforms
// may answer for the X11 interface too, offscreen does: only xcb's is real).
xcb_connection_t* connection();

// The atom of that name; XCB_ATOM_NONE where the server gives none.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);

// The X11 window of the top-level `window` (created if it is not yet).
xcb_window_t windowOf(const QWidget& window);

} // namespace rt::x11

#endif
