/*
 * Reaches below Qt to the X server: the connection Qt itself uses, atoms looked up over it, and
 * the window id behind a widget.
 */
#include "x11_connection.h"

#ifdef RT_UI_ON_X11

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace rt::x11 {

xcb_connection_t* connection()
{
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // Waits for the server's answer; the 0 has it create a name it does not know yet. The reply is
    // heap memory this function must free.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

xcb_window_t windowOf(const QWidget& window)
{
    return xcb_window_t(window.winId());
}

} // namespace rt::x11

#endif
