#include "window_unminimise.h"

#include "refused_window_states.h"

#include "x11_connection.h"

#include <QWidget>
#include <QWindow>

namespace rt {

namespace {

// Asks the window manager to show the iconified `window` from its icon; false where the program
// does not run on X11.
bool mapAgain(QWidget& window)
{
#ifdef RT_UI_ON_X11
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return false;
    xcb_map_window(connection, x11::windowOf(window));
    xcb_flush(connection);
    return true;
#else
    (void)window;
    return false;
#endif
}

} // namespace

void unminimise(QWidget& window, Qt::WindowStates standing)
{
    standing &= ~Qt::WindowMinimized;
    const QWindow* shown = window.windowHandle();
    if (shown && shown->windowStates() == (standing | Qt::WindowMinimized) && mapAgain(window))
        return;
    window.setWindowState((window.windowState() & Qt::WindowActive) | standing);
}

void unminimise(QWidget& window)
{
    unminimise(window, standingWindowState(window));
}

} // namespace rt
