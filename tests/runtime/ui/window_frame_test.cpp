// A window's declared frame becomes the window system's flags: title bar, close box and system
// menu, minimise and maximise boxes, and a fixed size for a window without a sizing border; a
// window without a control menu ignores the window manager's close request.
#include "window_test.h"

#include "ui/window_classes.h"

#include <QApplication>
#include <QTest>

namespace ui_test {
namespace {

// One combination of frame settings, used both to build the window and to work out what its flags
// must be.
struct FrameCase {
    // Serves as the test's name suffix and, behind w_, as the window's class name, so it must be
    // unique and free of spaces.
    const char* name;
    rt::WindowKind kind;
    bool controlMenu;
    bool minimizeBox;
    bool maximizeBox;
    bool resizable;
};

// A window that takes its frame from the test case instead of fixing it in its constructor.
class w_framed : public rt::Window {
public:
    explicit w_framed(const FrameCase& frame)
        : Window(frame.kind)
    {
        setControlMenu(frame.controlMenu);
        setMinimizeBox(frame.minimizeBox);
        setMaximizeBox(frame.maximizeBox);
        setResizable(frame.resizable);
        setSize(1200, 600);
    }
};

class WindowFrame : public WindowTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(WindowFrame, TheDeclaredFrameIsTheWindowSystemsAndOnlyAControlMenuTakesTheCloseRequest)
{
    const FrameCase frame = GetParam();
    const QString className = QStringLiteral("w_") + QString::fromLatin1(frame.name);
    // The factory holds its own copy of the frame, so it does not depend on the local variable.
    rt::windowClasses().add(className, [frame] { return std::make_unique<w_framed>(frame); });
    rt::Window* framed = nullptr;
    // Shared by both kinds of window: a popup is checked after open has returned, a response
    // window while open is still waiting.
    const auto check = [&](rt::Window& w) {
        framed = &w;
        QWidget* shown = w.widget()->window();
        const Qt::WindowFlags flags = shown->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "no box the window does not ask for";
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), frame.controlMenu);
        EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), frame.controlMenu);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), frame.minimizeBox);
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), frame.maximizeBox);
        // A fixed size shows as equal minimum and maximum sizes.
        EXPECT_EQ(shown->minimumSize() == shown->maximumSize(), !frame.resizable);

        // QWidget::close() returns false when the window refuses the close event.
        EXPECT_EQ(shown->close(), frame.controlMenu);
        rt::testing::processEvents();
        EXPECT_EQ(rt::findWindow(className) != nullptr, !frame.controlMenu);
        // A window that refused is still there and is closed from code; for a response window this
        // is also what lets the waiting open return.
        if (rt::findWindow(className))
            rt::close(&w);
    };
    if (frame.kind == rt::WindowKind::Response) {
        // Set up before opening, because opening a response window does not return until it has
        // closed.
        modal.whenOpened(className, check);
        EXPECT_EQ(rt::open(className), 1);
    } else {
        ASSERT_EQ(rt::open(className), 1);
        check(*rt::findWindow(className));
    }
    // Guards against a pass in which check never ran. The pointer is only compared with null, as
    // the window it points to may be gone by now.
    EXPECT_NE(framed, nullptr);
}

// Covers response windows with and without a control menu, then popups from every box down to
// none.
INSTANTIATE_TEST_SUITE_P(
    Frames, WindowFrame,
    ::testing::Values(FrameCase{"dialogWithoutControlMenu", rt::WindowKind::Response, false, false, false, false},
                      FrameCase{"dialogWithControlMenu", rt::WindowKind::Response, true, false, false, false},
                      FrameCase{"popupWithMinimizeBoxOfFixedSize", rt::WindowKind::Popup, true, true, false, false},
                      FrameCase{"popupWithEverything", rt::WindowKind::Popup, true, true, true, true},
                      FrameCase{"popupWithoutControlMenu", rt::WindowKind::Popup, false, false, false, false}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ui_test
