/*
 * Tests modal response windows: how one waits, hands an answer back to its opener, and closes. An
 * action is registered with modal.whenOpened under a window's name, and then the window is opened.
 * That call returns only after the window has closed, with the action run in between. Answers
 * travel through the shared rt::message(), which the opener reads afterwards. The last tests check
 * that the driver fails a test, without blocking it, when windows and actions do not match.
 */
#include "window_test.h"

#include "ui/window_classes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest-spi.h>

namespace ui_test {
namespace {

using ResponseWindow = WindowTest;

TEST_F(ResponseWindow, CloseWithReturnHandsATextBackToTheWaitingOpener)
{
    auto* opener = openAndFind<w_opener>(QStringLiteral("w_opener"));
    bool wasModal = false;
    // Registered before the click, because triggerEvent below does not return until the dialog is
    // gone.
    modal.whenOpened(QStringLiteral("w_reply"), [&](rt::Window& dialog) {
        // Both sides must agree: the window says it is waiting, and Qt has its widget as the
        // active modal one.
        wasModal = dialog.isWaitingModal() && QApplication::activeModalWidget() == dialog.widget();
        auto* count = dialog.control<QLineEdit>(QStringLiteral("sle_1"));
        EXPECT_EQ(count->text(), QStringLiteral("3"));
        count->setText(QStringLiteral("4"));
        dialog.triggerEvent(QStringLiteral("cb_ok"), QStringLiteral("clicked"));
    });

    opener->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));

    EXPECT_TRUE(wasModal);
    EXPECT_EQ(opener->handedBack, QStringLiteral("4"));
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_reply")));
}

TEST_F(ResponseWindow, CloseWithReturnHandsARecordBack)
{
    auto* opener = openAndFind<w_opener>(QStringLiteral("w_opener"));
    modal.whenOpened(QStringLiteral("w_reply"), [](rt::Window& dialog) {
        dialog.control<QLineEdit>(QStringLiteral("sle_1"))->setText(QStringLiteral("K009"));
        dialog.triggerEvent(QStringLiteral("cb_record"), QStringLiteral("clicked"));
    });

    opener->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));

    EXPECT_EQ(opener->recordHandedBack, 1);
    const st_return* back = rt::message().powerObject<st_return>();
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->bh, QStringLiteral("K009"));
    EXPECT_EQ(opener->handedBack, QStringLiteral(" 3 ")); // the text parameter was left as it was
}

struct WayOut {
    const char* name;
    // Run as the dialog's action, so it has to end the dialog; one left open fails the test.
    std::function<void(rt::Window&)> leave;
    const char* handedBack;
};

// WindowTest already brings in the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class ResponseWindowExit : public WindowTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(ResponseWindowExit, HandsBackWhatItsButtonGives)
{
    auto* opener = openAndFind<w_opener>(QStringLiteral("w_opener"));
    modal.whenOpened(QStringLiteral("w_reply"), GetParam().leave);

    opener->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));

    EXPECT_EQ(opener->handedBack, QString::fromUtf8(GetParam().handedBack));
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_reply")));
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, ResponseWindowExit,
    ::testing::Values(
        // Without a control menu the dialog has no close box: the window manager's close does nothing.
        WayOut{"window_manager_close_then_escape",
               [](rt::Window& w) {
                   // close() is refused and the window stays open, so it takes the Esc that
                   // follows to end the dialog with -1.
                   EXPECT_FALSE(w.widget()->close());
                   EXPECT_TRUE(w.isOpen());
                   QTest::keyClick(w.control(QStringLiteral("sle_1")), Qt::Key_Escape);
               },
               "-1"},
        WayOut{"escape", [](rt::Window& w) { QTest::keyClick(w.control(QStringLiteral("sle_1")), Qt::Key_Escape); }, "-1"},
        WayOut{"enter", [](rt::Window& w) { QTest::keyClick(w.control(QStringLiteral("sle_1")), Qt::Key_Return); }, "3"}),
    [](const auto& info) { return std::string(info.param.name); });

class APresetAnswer : public WindowTest, public ::testing::WithParamInterface<WayOut> {};

// Pickers are opened plainly after the opener has put "-1" into the message as the answer of a
// dialog closed without a choice, where an earlier picker may have left an answer of its own.
TEST_P(APresetAnswer, IsReadBackUnlessTheDialogHandsOneBack)
{
    // This first opening plays the earlier picker, which leaves its answer in the shared message.
    modal.whenOpened(QStringLiteral("w_reply"), [](rt::Window& dialog) { rt::closeWithReturn(&dialog, "-1"); });
    rt::open(QStringLiteral("w_reply"));
    // Written after the first dialog and before the second, so that the second's way out alone
    // decides what is read. A plain close leaves -1 standing, while closeWithReturn replaces it
    // even with an empty text.
    rt::message().stringParm = QStringLiteral("-1");
    modal.whenOpened(QStringLiteral("w_reply"), GetParam().leave);

    rt::open(QStringLiteral("w_reply"));

    EXPECT_EQ(rt::message().stringParm, QString::fromUtf8(GetParam().handedBack));
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, APresetAnswer,
    ::testing::Values(WayOut{"closed_without_an_answer", [](rt::Window& w) { rt::close(&w); }, "-1"},
                      WayOut{"an_empty_answer", [](rt::Window& w) { rt::closeWithReturn(&w, ""); }, ""},
                      WayOut{"an_answer", [](rt::Window& w) { rt::closeWithReturn(&w, "K001"); }, "K001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResponseWindow, APopupOpenedFromAModalDialogBelongsToItAndClosesWithIt)
{
    // A QPointer turns null if the window is deleted, so the checks on it cannot reach a dead
    // object.
    QPointer<rt::Window> popup;
    bool usableUnderTheDialog = false;
    modal.whenOpened(QStringLiteral("w_reply"), [&](rt::Window& dialog) {
        dialog.on(QStringLiteral("ue_more"), [] { rt::open(QStringLiteral("w_other")); });
        dialog.triggerEvent(QStringLiteral("ue_more"));
        popup = rt::findWindow(QStringLiteral("w_other"));
        // Qt blocks every window under a modal one except the windows parented to it.
        usableUnderTheDialog = popup && popup->owner() == &dialog && popup->widget()->parentWidget() == dialog.widget();
        // Only the dialog is told to close; the popup has to go with it, as the last check
        // expects.
        dialog.triggerEvent(QStringLiteral("cb_exit"), QStringLiteral("clicked"));
    });

    rt::open(QStringLiteral("w_reply"));

    EXPECT_TRUE(usableUnderTheDialog);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_other")));
}

TEST_F(ResponseWindow, TimersGoOnWhileAModalDialogWaits)
{
    auto* frame = openAndFind<w_frame>(QStringLiteral("w_frame"));
    frame->setTimer(0.01);
    int ticksWhileModal = 0;
    modal.whenOpened(QStringLiteral("w_reply"), [&](rt::Window& dialog) {
        // The count so far is subtracted, so only ticks during the modal wait matter: from 5 the
        // wait lasts until 7, a difference of 2. If the ticks do not come, the wait ends after
        // 2000 ms and the check at the end fails.
        const int before = frame->ticks;
        (void)QTest::qWaitFor([&] { return frame->ticks > before + 1; }, 2000);   // the ticks are counted next
        ticksWhileModal = frame->ticks - before;
        dialog.triggerEvent(QStringLiteral("cb_exit"), QStringLiteral("clicked"));
    });

    rt::open(QStringLiteral("w_reply"));

    EXPECT_GE(ticksWhileModal, 2);
}

TEST_F(ResponseWindow, NestedModalDialogsEachWaitForTheirOwn)
{
    class w_outer : public rt::Window {
    public:
        w_outer() : Window(rt::WindowKind::Response)
        {
            on(QStringLiteral("ue_ask"), [this] {
                // Blocks until w_reply has closed. Its answer must be read straight away, because
                // closeWithReturn below writes this window's own answer into the same message.
                rt::openWithParm(QStringLiteral("w_reply"), "inner");
                answer = rt::message().stringParm;
                rt::closeWithReturn(this, QStringLiteral("outer:") + answer);
            });
        }
        QString answer;
    };
    // Windows are opened by name, so the local class has to be registered before rt::open can
    // create it.
    rt::windowClasses().add<w_outer>(QStringLiteral("w_outer"));
    modal.whenOpened(QStringLiteral("w_outer"), [](rt::Window& outer) { outer.triggerEvent(QStringLiteral("ue_ask")); });
    modal.whenOpened(QStringLiteral("w_reply"), [](rt::Window& inner) {
        // The inner dialog belongs to the outer one, which is itself still waiting at this point.
        EXPECT_EQ(inner.owner()->className(), QStringLiteral("w_outer"));
        inner.triggerEvent(QStringLiteral("cb_ok"), QStringLiteral("clicked"));
    });

    rt::open(QStringLiteral("w_outer"));

    // The inner answer is "inner", and the outer window puts its prefix in front, so one text
    // shows that both waits ended in the right order.
    EXPECT_EQ(rt::message().stringParm, QStringLiteral("outer:inner"));
}

TEST_F(ResponseWindow, AnUnexpectedModalDialogFailsTheTestInsteadOfBlockingIt)
{
    EXPECT_NONFATAL_FAILURE(rt::open(QStringLiteral("w_reply")), "opened with no test action waiting");
    // The driver has closed the window as well as reported it, which is what lets rt::open return.
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_reply")));
}

TEST_F(ResponseWindow, ADialogLeftOpenByItsActionFailsTheTestAndIsClosed)
{
    // An action that does nothing, so the dialog is still open when it ends.
    modal.whenOpened(QStringLiteral("w_reply"), [](rt::Window&) {});
    EXPECT_NONFATAL_FAILURE(rt::open(QStringLiteral("w_reply")), "was still open after its test action");
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_reply")));
}

TEST(ModalWindowDriver, AnActionNeverUsedFailsTheTest)
{
    // Uses a driver of its own inside the macro, so that its destructor, which reports the unused
    // action, runs while failures are being caught.
    EXPECT_NONFATAL_FAILURE({
        rt::testing::ModalWindowDriver driver;
        driver.whenOpened(QStringLiteral("w_never"), [](rt::Window&) {});
    }, "w_never was expected to open");
}

} // namespace
} // namespace ui_test
