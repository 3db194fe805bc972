// A minimise or maximise that the window manager makes (its drawn box clicked, a pager's
// request) stands where the window has that box, and is given back at once where it has none,
// as a message box's is: read back through the X server as the window manager wrote it.
#include "window_manager_input.h"

#include "ui/message_box.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace {

enum class Request { Minimise, Maximise };

struct StateCase {
    const char* name;
    bool minimizeBox;
    bool maximizeBox;
    bool resizable;   // openbox maximises only a window the operator may resize
    Request request;
    bool stands;      // the window manager's state stays
};

class w_boxed : public rt::Window {
public:
    explicit w_boxed(const StateCase& frame)
        : Window(rt::WindowKind::Popup)
    {
        setMinimizeBox(frame.minimizeBox);
        setMaximizeBox(frame.maximizeBox);
        setResizable(frame.resizable);
        setSize(1200, 600);
    }
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Asks the window manager as a pager does: a client message to the root window.
void askWindowManager(const QWidget& window, Request request)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    if (request == Request::Minimise) {
        message.type = atom(connection, "WM_CHANGE_STATE");
        message.data.data32[0] = 3; // IconicState
    } else {
        message.type = atom(connection, "_NET_WM_STATE");
        message.data.data32[0] = 1; // add
        message.data.data32[1] = atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
        message.data.data32[2] = atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
        message.data.data32[3] = 1; // from an application
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// A property of the window as xprop prints it, after its name.
QString property(const QWidget& window, const char* name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), QString::fromLatin1(name)});
    if (!xprop.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).simplified();
}

bool isIconic(const QWidget& window)
{
    return property(window, "WM_STATE").contains(QStringLiteral("window state: Iconic"));
}

bool isMaximised(const QWidget& window)
{
    return property(window, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

bool isInState(const QWidget& window, Request request)
{
    return request == Request::Minimise ? isIconic(window) : isMaximised(window);
}

// Waits for the state the window manager shows to be `wanted`, as long as a busy machine needs.
bool reaches(const QWidget& window, Request request, bool wanted)
{
    for (int tries = 0; tries < 300; ++tries) {
        if (isInState(window, request) == wanted)
            return true;
        test::settle(100);
    }
    return false;
}

// A window of the boxes `frame` gives, opened by its class name and shown active; null, the
// test failed, where it cannot be.
rt::Window* openActive(const StateCase& frame)
{
    const QString className = QStringLiteral("w_") + QString::fromLatin1(frame.name);
    rt::windowClasses().add(className, [frame] { return std::make_unique<w_boxed>(frame); });
    EXPECT_EQ(rt::open(className), 1);
    rt::Window* window = rt::findWindow(className);
    if (window && test::showActive(*window->widget()->window()))
        return window;
    ADD_FAILURE() << className.toStdString() << " not opened and shown active";
    return nullptr;
}

class WindowManagerStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(WindowManagerStates, StandWhereTheWindowHasTheBoxAndAreGivenBackWhereItHasNone)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs xprop";
    const StateCase frame = GetParam();
    rt::Window* window = openActive(frame);
    ASSERT_NE(window, nullptr);
    QWidget& shown = *window->widget()->window();
    ASSERT_FALSE(isInState(shown, frame.request));

    askWindowManager(shown, frame.request);
    test::settle(600);
    if (frame.stands) {
        EXPECT_TRUE(reaches(shown, frame.request, true)) << property(shown, "WM_STATE").toStdString();
    } else {
        EXPECT_TRUE(reaches(shown, frame.request, false)) << property(shown, "WM_STATE").toStdString();
        EXPECT_TRUE(shown.isVisible());
        EXPECT_FALSE(shown.isMinimized() || shown.isMaximized());
    }
    rt::close(window);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, WindowManagerStates,
    ::testing::Values(StateCase{"minimisedWithoutTheBox", false, false, false, Request::Minimise, false},
                      StateCase{"minimisedWithTheBox", true, false, false, Request::Minimise, true},
                      StateCase{"maximisedWithoutTheBox", true, false, true, Request::Maximise, false},
                      StateCase{"maximisedWithTheBox", true, true, true, Request::Maximise, true}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// A window the program maximised, minimised by the window manager, is given back maximised.
TEST(WindowManagerStates, AWindowMaximisedByTheProgramIsGivenBackMaximised)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs xprop";
    const StateCase frame{"maximisedByTheProgram", false, false, true, Request::Minimise, false};
    rt::Window* window = openActive(frame);
    ASSERT_NE(window, nullptr);
    QWidget& shown = *window->widget()->window();
    shown.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(reaches(shown, Request::Maximise, true));   // the program's own maximise stands

    // Every value the window manager writes for the window's state, one line each (the first
    // is the value at the start).
    QProcess written;
    written.start(QStringLiteral("xprop"), {QStringLiteral("-spy"), QStringLiteral("-id"),
                                            QString::number(shown.winId()), QStringLiteral("_NET_WM_STATE")});
    ASSERT_TRUE(written.waitForReadyRead(30000));
    askWindowManager(shown, Request::Minimise);
    test::settle(600);
    EXPECT_TRUE(reaches(shown, Request::Minimise, false)) << property(shown, "WM_STATE").toStdString();
    EXPECT_TRUE(reaches(shown, Request::Maximise, true)) << property(shown, "_NET_WM_STATE").toStdString();
    EXPECT_TRUE(shown.isMaximized());
    EXPECT_FALSE(shown.isMinimized());
    // Shown from its icon as it stood: hidden, then shown, never restored to its normal size and
    // maximised again on the way (a restore the window manager reports in between is one the
    // window's missing maximise box would take back).
    test::settle(600);
    written.kill();
    written.waitForFinished();
    const QStringList values = QString::fromLocal8Bit(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& value : values)
        EXPECT_TRUE(value.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"))) << value.toStdString();
    EXPECT_LE(values.size(), 3) << values.join(QLatin1Char('|')).toStdString();
    rt::close(window);
}

// A window minimised through its own box and opened again comes back as it stood, maximised.
TEST(WindowManagerStates, AMinimisedWindowOpenedAgainComesBackMaximised)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs xprop";
    const StateCase frame{"openedAgain", true, true, true, Request::Minimise, true};
    rt::Window* window = openActive(frame);
    ASSERT_NE(window, nullptr);
    QWidget& shown = *window->widget()->window();
    shown.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(reaches(shown, Request::Maximise, true));
    askWindowManager(shown, Request::Minimise);
    ASSERT_TRUE(reaches(shown, Request::Minimise, true));   // its box gives it: it stays
    for (int tries = 0; tries < 300 && !shown.isMinimized(); ++tries)
        test::settle(100);
    ASSERT_TRUE(shown.isMinimized());

    EXPECT_EQ(rt::open(QStringLiteral("w_openedAgain")), 1);
    EXPECT_TRUE(reaches(shown, Request::Minimise, false)) << property(shown, "WM_STATE").toStdString();
    EXPECT_TRUE(reaches(shown, Request::Maximise, true)) << property(shown, "_NET_WM_STATE").toStdString();
    rt::close(window);
}

TEST(WindowManagerStates, AMessageBoxMinimisedIsGivenBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs xprop";
    QWidget owner;
    ASSERT_TRUE(test::showActive(owner));
    bool iconicAfter = true;
    test::whenModalActive([&](QWidget& box) {
        askWindowManager(box, Request::Minimise);
        test::settle(600);
        iconicAfter = !reaches(box, Request::Minimise, false);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("wm")), 1);
    EXPECT_FALSE(iconicAfter);
}

} // namespace
