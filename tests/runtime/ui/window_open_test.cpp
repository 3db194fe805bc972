/*
 * Opens, finds and closes windows by class name through the rt functions, then checks what the
 * windows recorded: their count of opens, their event log and the parameter they read. The fixture
 * registers the test classes before each test, and openAndFind opens one and returns it typed. The
 * open windows and the message object are shared state, so what one open leaves behind can meet
 * the next. A closed window stops being found at once, but its object is deleted only when events
 * are processed, so tests that look at deletion call processEvents first.
 */
#include "window_test.h"

#include "ui/open_windows.h"
#include "ui/window_classes.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace ui_test {
namespace {

using WindowOpen = WindowTest;

TEST_F(WindowOpen, OpensAWindowByClassNameAndReachesItsControlsByName)
{
    EXPECT_EQ(rt::open(QStringLiteral("w_probe")), 1);

    auto* probe = rt::findWindow<w_probe>(QStringLiteral("w_probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_probe")));
    EXPECT_EQ(probe->className(), QStringLiteral("w_probe"));
    EXPECT_EQ(probe->opens, 1);
    EXPECT_TRUE(probe->isVisible());
    EXPECT_EQ(probe->control<QPushButton>(QStringLiteral("cb_1")), probe->cb_1);
    // A name with no such button behind it gives null rather than an error, so a caller has to
    // test the pointer.
    EXPECT_EQ(probe->control<QPushButton>(QStringLiteral("dw_9")), nullptr);
}

TEST_F(WindowOpen, ClassNamesAreMatchedWithoutRegardToCase)
{
    EXPECT_EQ(rt::open(QStringLiteral("W_Probe")), 1);
    EXPECT_NE(rt::findWindow(QStringLiteral("w_probe")), nullptr);
    // The window reports w_probe although open was given W_Probe: the spelling of the call does
    // not become the window's name.
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_probe"))->className(), QStringLiteral("w_probe"));
}

TEST_F(WindowOpen, ASecondOpenBringsTheOpenWindowToTheFrontWithoutRunningOpenAgain)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    openAndFind<w_other>(QStringLiteral("w_other"));
    rt::testing::processEvents();
    // With w_other opened last and w_probe minimised, the second open has both a window state and
    // an activation to bring back.
    probe->setWindowState(rt::WindowState::Minimized);

    EXPECT_EQ(rt::open(QStringLiteral("w_probe")), 1);
    rt::testing::processEvents();

    EXPECT_EQ(rt::findWindow(QStringLiteral("w_probe")), probe);
    EXPECT_EQ(probe->opens, 1);
    EXPECT_EQ(probe->windowState(), rt::WindowState::Normal);
    EXPECT_EQ(QApplication::activeWindow(), probe->widget());
    // The two are w_probe and w_other; a second w_probe would make three.
    EXPECT_EQ(rt::openWindows().windows().size(), 2);
}

TEST_F(WindowOpen, AnUnregisteredClassOpensNothingAndSaysSoOnOneLine)
{
    ::testing::internal::CaptureStderr();
    const int result = rt::open(QStringLiteral("w_nowhere"));
    const std::string written = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, -1);
    // One newline means one complete line, and the check below wants the class name in it.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
    EXPECT_NE(written.find("w_nowhere"), std::string::npos);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_nowhere")));
    EXPECT_TRUE(rt::openWindows().windows().isEmpty());
}

TEST_F(WindowOpen, OpenWithParmHandsTheWindowAStringANumberOrARecord)
{
    EXPECT_EQ(rt::openWithParm(QStringLiteral("w_probe"), "XS20240101001"), 1);
    EXPECT_EQ(rt::findWindow<w_probe>(QStringLiteral("w_probe"))->openedWithString, QStringLiteral("XS20240101001"));
    // Without closing here the next openWithParm would meet an open w_probe, whose open event does
    // not run again, and the fields would keep what the first call gave.
    rt::testing::closeAllWindows();

    EXPECT_EQ(rt::openWithParm(QStringLiteral("w_probe"), 3.5), 1);
    EXPECT_EQ(rt::findWindow<w_probe>(QStringLiteral("w_probe"))->openedWithNumber, 3.5);
    rt::testing::closeAllWindows();

    st_return record;
    record.lx = 2;
    record.bh = QStringLiteral("K001");
    EXPECT_EQ(rt::openWithParm(QStringLiteral("w_probe"), record), 1);
    EXPECT_EQ(rt::findWindow<w_probe>(QStringLiteral("w_probe"))->openedWithRecord, QStringLiteral("K001"));
}

// One way of opening w_probe with the three parameters it should then find; those the call does
// not pass are expected blank or 0.
struct LaterOpen {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* name;
    std::function<void()> open;   // opens w_probe
    const char* string;
    double number;
    const char* record;           // bh of the record w_probe finds
};

// Takes WithParamInterface rather than TestWithParam, because WindowTest already derives from
// ::testing::Test and a second one would make the base ambiguous.
class AParameterLeftBehind : public WindowTest, public ::testing::WithParamInterface<LaterOpen> {};

// A wait notice opened with its text and a dialog opened with a number that hands back a record
// leave all three in the message object; a later open hands its window its own parameter only.
TEST_P(AParameterLeftBehind, IsNotReadByALaterOpen)
{
    st_return record;
    record.bh = QStringLiteral("K001");
    // Set before w_reply is opened, so that the handler is in place to close it. It holds the
    // record by reference, so the record has to live until then.
    modal.whenOpened(QStringLiteral("w_reply"), [&](rt::Window& reply) { rt::closeWithReturn(&reply, std::any(record)); });
    rt::openWithParm(QStringLiteral("w_reply"), 3.5);
    rt::openWithParm(QStringLiteral("w_other"), "数据汇总中.....");
    rt::close(rt::findWindow(QStringLiteral("w_other")));

    GetParam().open();

    const auto* probe = rt::findWindow<w_probe>(QStringLiteral("w_probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->openedWithString, QString::fromUtf8(GetParam().string));
    EXPECT_EQ(probe->openedWithNumber, GetParam().number);
    EXPECT_EQ(probe->openedWithRecord, QString::fromUtf8(GetParam().record));
}

// Each case runs after the same leftovers: with 2.0 passed, the probe should read 2.0 rather than
// the earlier 3.5, and neither the notice's text nor K001.
INSTANTIATE_TEST_SUITE_P(
    Opens, AParameterLeftBehind,
    ::testing::Values(
        LaterOpen{"plain", [] { rt::open(QStringLiteral("w_probe")); }, "", 0, ""},
        LaterOpen{"sheet", [] {
            // The frame has to be open before the sheet, since openSheet takes it by reference.
            rt::open(QStringLiteral("w_frame"));
            rt::openSheet(QStringLiteral("w_probe"), *rt::findWindow<w_frame>(QStringLiteral("w_frame")));
        }, "", 0, ""},
        LaterOpen{"with_a_text", [] { rt::openWithParm(QStringLiteral("w_probe"), "XS001"); }, "XS001", 0, ""},
        LaterOpen{"with_a_number", [] { rt::openWithParm(QStringLiteral("w_probe"), 2.0); }, "", 2.0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowOpen, OpenWithParmOnAnOpenWindowChangesTheMessageButDoesNotRunOpen)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));

    rt::openWithParm(QStringLiteral("w_probe"), "again");

    EXPECT_EQ(probe->opens, 1);
    // The new text reaches the message object only; an open window that wants it has to read it
    // there, as its open event does not run for it.
    EXPECT_EQ(rt::message().stringParm, QStringLiteral("again"));
}

TEST_F(WindowOpen, ACloseQueryReturningOneKeepsTheWindow)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    probe->keepOpen = 1;

    // 0 is a refusal by the window's closequery, apart from 1 for a window closed and -1 for one
    // closed before.
    EXPECT_EQ(rt::close(probe), 0);
    EXPECT_FALSE(probe->widget()->close()); // the close box asks the same question

    EXPECT_TRUE(rt::isValid(QStringLiteral("w_probe")));
    EXPECT_TRUE(probe->isVisible());
    // One closequery comes from rt::close and one from the widget's own close.
    EXPECT_EQ(probe->log.count(QStringLiteral("closequery")), 2);
    EXPECT_FALSE(probe->log.contains(QStringLiteral("close")));
}

TEST_F(WindowOpen, ClosingRunsCloseQueryThenCloseAndThenDeletesTheWindow)
{
    // The QPointer turns null when the window is deleted, so the end of the test can ask about it
    // without touching a dead object.
    QPointer<w_probe> probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    QStringList log;
    QObject::connect(probe, &QObject::destroyed, [&] { log << QStringLiteral("deleted"); });

    EXPECT_EQ(rt::close(probe), 1);
    // Copied before events run, while the window still exists. The assignment replaces the whole
    // list, so a "deleted" written earlier would be lost and the order checked below with it.
    log = probe->log;

    EXPECT_FALSE(rt::isValid(QStringLiteral("w_probe")));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_probe")), nullptr);
    // The object is still there until the events run, but it counts as closed: a second close and
    // a triggered event both give -1.
    EXPECT_EQ(rt::close(probe), -1);
    EXPECT_EQ(probe->triggerEvent(QStringLiteral("ue_third")), -1);
    rt::testing::processEvents();
    EXPECT_TRUE(probe.isNull());
    EXPECT_EQ(log, QStringList({QStringLiteral("open"), QStringLiteral("closequery"), QStringLiteral("close"),
                                QStringLiteral("deleted")}));
}

TEST_F(WindowOpen, AClosedClassOpensAFreshWindowThatRunsOpenAgain)
{
    rt::close(openAndFind<w_probe>(QStringLiteral("w_probe")));
    // Lets the closed window be deleted first, so that the next open cannot be mistaken for the
    // old object.
    rt::testing::processEvents();

    auto* fresh = openAndFind<w_probe>(QStringLiteral("w_probe"));

    EXPECT_EQ(fresh->opens, 1);
    EXPECT_EQ(fresh->log, QStringList({QStringLiteral("open")}));
}

TEST_F(WindowOpen, AWindowOpenedFromAnotherWindowsHandlerClosesWithIt)
{
    auto* other = openAndFind<w_other>(QStringLiteral("w_other"));
    // Nothing names an owner here; that the open runs inside w_other's handler is what ties
    // w_probe to it.
    other->on(QStringLiteral("ue_open_probe"), [] { rt::open(QStringLiteral("w_probe")); });
    other->triggerEvent(QStringLiteral("ue_open_probe"));
    auto* probe = rt::findWindow<w_probe>(QStringLiteral("w_probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->owner(), other);

    // A refusal by the owned window holds for its owner too: w_other's close gives 0 and both stay
    // open.
    probe->keepOpen = 1;
    EXPECT_EQ(rt::close(other), 0);
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_other")));
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_probe")));

    probe->keepOpen = 0;
    EXPECT_EQ(rt::close(other), 1);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_other")));
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_probe")));
    EXPECT_TRUE(probe->log.contains(QStringLiteral("close")));
}

TEST_F(WindowOpen, AChildWindowLivesInsideTheClientAreaOfItsOpener)
{
    class w_child : public rt::Window {
    public:
        w_child() : Window(rt::WindowKind::Child)
        {
            setPosition(457, 400);
            setSize(914, 800);
        }
    };
    rt::windowClasses().add<w_child>(QStringLiteral("w_child"));
    auto* other = openAndFind<w_other>(QStringLiteral("w_other"));
    other->on(QStringLiteral("ue_child"), [] { rt::open(QStringLiteral("w_child")); });

    other->triggerEvent(QStringLiteral("ue_child"));
    rt::Window* child = rt::findWindow(QStringLiteral("w_child"));

    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->owner(), other);
    EXPECT_EQ(child->widget()->parentWidget(), other->clientArea());
    // Checked besides the parent, because a Qt widget can have a parent and still be a top-level
    // window.
    EXPECT_FALSE(child->widget()->isWindow());
    // The position set in the constructor outlasts the placing in the client area.
    EXPECT_EQ(child->x(), 457);
    EXPECT_EQ(child->y(), 400);
    rt::close(other);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_child")));
}

TEST_F(WindowOpen, AConstructorThatFailsOpensNothing)
{
    class w_broken : public rt::Window {
    public:
        // Throws once the base window is built; open is expected to catch it, write its text to
        // stderr and return -1 instead of letting it through.
        w_broken() : Window(rt::WindowKind::Popup) { throw std::runtime_error("no picture"); }
    };
    rt::windowClasses().add<w_broken>(QStringLiteral("w_broken"));

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(rt::open(QStringLiteral("w_broken")), -1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no picture"), std::string::npos);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_broken")));
}

TEST_F(WindowOpen, AWindowThatClosesItselfInItsOpenEventIsNeverShown)
{
    class w_gone : public rt::Window {
    public:
        w_gone() : Window(rt::WindowKind::Popup) {}

    protected:
        // Closes the window while rt::open is still running its open event, before the point where
        // it would be shown.
        long open() override { return rt::close(this); }
    };
    rt::windowClasses().add<w_gone>(QStringLiteral("w_gone"));
    // Receives the widget if the window is announced as opened; it does not own it and reads null
    // once the widget is gone.
    QPointer<QWidget> shown;
    auto watch = QObject::connect(&rt::openWindows(), &rt::OpenWindows::opened,
                                  [&](rt::Window* window) { shown = window->widget(); });

    // Still 1: a window that closes itself was opened, unlike a class that is unknown or whose
    // constructor throws, which gives -1.
    EXPECT_EQ(rt::open(QStringLiteral("w_gone")), 1);

    // The lambda refers to the local pointer, while the sender serves other tests too, so the
    // connection must end here.
    QObject::disconnect(watch);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_gone")));
    EXPECT_TRUE(shown.isNull());
}

} // namespace
} // namespace ui_test
