/*
 * Turns the frame a window declares into the _MOTIF_WM_HINTS property of its X11 window. The
 * QWidget overload passes over windows that need no hints and finds the connection and window id;
 * the xcb overload builds the two bit masks and sends them.
 */
#include "window_manager_hints.h"

#include "x11_connection.h"

#include <QWidget>

namespace rt {

#ifdef RT_UI_ON_X11
namespace {

// The fields of _MOTIF_WM_HINTS.
enum : quint32 {
    HintsFunctions = 1 << 0,
    HintsDecorations = 1 << 1,
    FuncResize = 1 << 1,
    FuncMove = 1 << 2,
    FuncMinimize = 1 << 3,
    FuncMaximize = 1 << 4,
    FuncClose = 1 << 5,
    DecorBorder = 1 << 1,
    DecorResizeHandle = 1 << 2,
    DecorTitle = 1 << 3,
    DecorMenu = 1 << 4,
    DecorMinimize = 1 << 5,
    DecorMaximize = 1 << 6,
};

} // namespace

void writeWindowManagerHints(QWidget& window, const FrameDecorations& frame)
{
    if (!frame.titleBar || !window.isWindow())
        return; // a window without a title bar is frameless already
    if (xcb_connection_t* connection = x11::connection())
        writeWindowManagerHints(connection, x11::windowOf(window), frame);
}

void writeWindowManagerHints(xcb_connection_t* connection, xcb_window_t window, const FrameDecorations& frame)
{
    const xcb_atom_t atom = x11::atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    // Moving, border and title are granted to any window that gets here; the flags add the rest. A
    // fixed-size window with only a control menu ends with functions 4 + 32 = 36 and decorations 2
    // + 8 + 16 = 26.
    quint32 functions = FuncMove;
    quint32 decorations = DecorBorder | DecorTitle;
    if (frame.resizable) {
        functions |= FuncResize;
        decorations |= DecorResizeHandle;
    }
    if (frame.controlMenu) {
        functions |= FuncClose;
        decorations |= DecorMenu;
    }
    if (frame.minimizeBox) {
        functions |= FuncMinimize;
        decorations |= DecorMinimize;
    }
    if (frame.maximizeBox) {
        functions |= FuncMaximize;
        decorations |= DecorMaximize;
    }
    const quint32 hints[5] = {HintsFunctions | HintsDecorations, functions, decorations, 0, 0};
    // Five items of 32 bits replace the old value whole; without the flush the request could wait
    // in xcb's output buffer.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, 5, hints);
    xcb_flush(connection);
}
#else
void writeWindowManagerHints(QWidget&, const FrameDecorations&) {}
#endif

} // namespace rt
