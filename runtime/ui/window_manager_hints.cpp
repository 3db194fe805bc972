#include "window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>

// Both the X11 client library and a toolkit built for X11 (its native X11 interface) are needed.
#if defined(RT_UI_WITH_XCB) && QT_CONFIG(xcb)
#define RT_UI_WRITES_X11_HINTS
#endif

#ifdef RT_UI_WRITES_X11_HINTS
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace rt {

#ifdef RT_UI_WRITES_X11_HINTS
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

xcb_atom_t motifHintsAtom(xcb_connection_t* connection)
{
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

void writeWindowManagerHints(QWidget& window, const FrameDecorations& frame)
{
    // Other platforms may answer for the X11 interface too (offscreen does): only xcb's is real.
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb") || !frame.titleBar || !window.isWindow())
        return; // a window without a title bar is frameless already
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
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
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom, atom, 32, 5, hints);
    xcb_flush(connection);
}
#else
void writeWindowManagerHints(QWidget&, const FrameDecorations&) {}
#endif

} // namespace rt
