#include "frame_extents.h"

#include "x11_connection.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <cstdlib>

namespace rt {

namespace {

#ifdef RT_UI_ON_X11

// Long enough for a window manager on a busy machine; it answers in a few milliseconds at rest.
constexpr int kAnswerWaitMs = 3000;

// The four cardinals of _NET_FRAME_EXTENTS on `window` (left, right, top, bottom), if set.
bool readExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents, QMargins& read)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    const bool found = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16;
    if (found) {
        const auto* value = static_cast<const quint32*>(xcb_get_property_value(reply));
        read = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    std::free(reply);
    return found;
}

bool supportedByWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = x11::atom(connection, "_NET_SUPPORTED");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0, n = xcb_get_property_value_length(reply) / 4; i < n && !found; ++i)
            found = atoms[i] == wanted;
    }
    std::free(reply);
    return found;
}

// A window of the program's that is never shown, with the hints of a window to be: what the
// window manager frames by.
xcb_window_t makeProbe(xcb_connection_t* connection, xcb_window_t root, const FrameDecorations& frame, bool dialog)
{
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    writeWindowManagerHints(connection, probe, frame);
    const xcb_atom_t type = x11::atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t kind = x11::atom(connection, dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, probe, type, XCB_ATOM_ATOM, 32, 1, &kind);
    return probe;
}

// Asks the window manager for the frame a window of those hints will get.
QMargins askWindowManager(const FrameDecorations& frame, bool dialog)
{
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = x11::atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = x11::atom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE || !supportedByWindowManager(connection, root, request))
        return {};
    const xcb_window_t probe = makeProbe(connection, root, frame, dialog);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    QElapsedTimer waited;
    waited.start();
    QMargins answer;
    while (!readExtents(connection, probe, extents, answer) && waited.elapsed() < kAnswerWaitMs)
        QThread::msleep(5);
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return answer;
}

#else

QMargins askWindowManager(const FrameDecorations&, bool)
{
    return {};
}

#endif

// Whether a window manager frames the program's windows: the offscreen platform draws no frame
// but reports one.
bool framedByWindowManager()
{
#ifdef RT_UI_ON_X11
    return x11::connection() != nullptr;
#else
    return true;
#endif
}

} // namespace

QMargins frameExtents(const QWidget& window, const FrameDecorations& frame)
{
    if (!window.isWindow() || !frame.titleBar || !framedByWindowManager())
        return {};
    if (!window.isVisible())
        return askWindowManager(frame, window.windowType() == Qt::Dialog);
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace rt
