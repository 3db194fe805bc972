/*
 * Opens real windows, mostly w_probe, and checks how events reach their handlers: triggered,
 * posted, raised by a control's signal, by a resize, a timer or a change of focus. The usual path
 * is to open the window by class name, attach handlers with on(), cause the event and compare the
 * log or fields the handlers wrote. Triggered events have run when the call returns; posted ones,
 * and the removal of a closed window, need the event queue to run first, so where a test calls
 * processEvents() is part of what it checks.
 */
#include "window_test.h"

#include "ui/screen.h"
#include "ui/units.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

namespace ui_test {
namespace {

using WindowEvents = WindowTest;

// One answer to the save question and the branch w_probe takes for it.
struct QuestionCase {
    int answer;
    const char* branch;
};

class SaveQuestion : public WindowTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveQuestion, AButtonClickAsksAndTakesTheBranchAnswered)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    // The answer has to be ready before the click, because the click runs the handler, and with it
    // the question, before it returns.
    dialogs.answer(GetParam().answer);

    QTest::mouseClick(probe->cb_ask, Qt::LeftButton);

    // An ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const rt::DialogRequest& asked = dialogs.messages().front();
    EXPECT_EQ(asked.title, QStringLiteral("保存数据？"));
    EXPECT_EQ(asked.text, QStringLiteral("数据已被修改，是否保存?"));
    EXPECT_EQ(asked.icon, rt::MessageIcon::Question);
    EXPECT_EQ(asked.buttons, rt::MessageButtons::YesNoCancel);
    // The handler names no default button, and the request then carries the first one.
    EXPECT_EQ(asked.defaultButton, 1);
    EXPECT_EQ(probe->branch, QString::fromLatin1(GetParam().branch));
}

// The branch text doubles as the test's name suffix, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(YesNoCancel, SaveQuestion,
                         ::testing::Values(QuestionCase{1, "yes"}, QuestionCase{2, "no"}, QuestionCase{3, "cancel"}),
                         [](const auto& info) { return std::string(info.param.branch); });

TEST_F(WindowEvents, APostedEventRunsAfterTheHandlerThatPostedIt)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));

    EXPECT_EQ(probe->triggerEvent(QStringLiteral("ue_first")), 7);
    // A copy taken before the queue runs; what ue_second appends later does not show in it.
    const QStringList beforeQueue = probe->log;
    rt::testing::processEvents();

    EXPECT_EQ(beforeQueue, QStringList({QStringLiteral("open"), QStringLiteral("ue_first begins"),
                                        QStringLiteral("ue_third"), QStringLiteral("ue_first ends")}));
    EXPECT_EQ(probe->log.last(), QStringLiteral("ue_second"));
}

TEST_F(WindowEvents, APostedEventOfAWindowClosedMeanwhileDoesNotRun)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    bool ran = false;
    probe->on(QStringLiteral("ue_late"), [&] { ran = true; });

    // 1 says the event was accepted, not that it has run.
    EXPECT_EQ(probe->postEvent(QStringLiteral("ue_late")), 1);
    // The close comes while ue_late is still queued, so the queue run below meets an event whose
    // window has closed.
    rt::close(probe);
    rt::testing::processEvents();

    EXPECT_FALSE(ran);
}

TEST_F(WindowEvents, APostedCallCarriesItsArguments)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    const QString serial = QStringLiteral("356789012345678");

    // The serial is captured by value, as the call runs only when the queue does. The check right
    // after shows that post() itself ran nothing.
    probe->post([probe, serial] { probe->log << QStringLiteral("uo_ch ") + serial; });
    EXPECT_FALSE(probe->log.contains(QStringLiteral("uo_ch ") + serial));
    rt::testing::processEvents();

    EXPECT_EQ(probe->log.last(), QStringLiteral("uo_ch ") + serial);
}

TEST_F(WindowEvents, TriggeringClickedOfADisabledButtonRunsItsHandler)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    ASSERT_FALSE(probe->cb_1->isEnabled());

    // QPushButton::click() does nothing on a disabled button, just like a mouse click.
    probe->cb_1->click(); // the operator cannot click it
    EXPECT_EQ(probe->log.count(QStringLiteral("cb_1 clicked")), 0);

    // A handler that returns nothing answers 0, which differs from the -1 for an event nobody
    // handles.
    EXPECT_EQ(probe->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked")), 0);
    // Being hidden does not stop a triggered event either, and control and event names match in
    // any letter case, so the count reaches 2.
    probe->cb_1->hide();
    probe->triggerEvent(QStringLiteral("CB_1"), QStringLiteral("Clicked"));
    EXPECT_EQ(probe->log.count(QStringLiteral("cb_1 clicked")), 2);
}

TEST_F(WindowEvents, AClickOfAnEnabledButtonRunsItsHandlerOnce)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    probe->cb_1->setEnabled(true);

    QTest::mouseClick(probe->cb_1, Qt::LeftButton);

    EXPECT_EQ(probe->log.count(QStringLiteral("cb_1 clicked")), 1);
}

TEST_F(WindowEvents, TriggeringAControlEventWithoutAHandlerHereRunsWhatIsConnectedToTheControl)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    auto* button = new QPushButton(probe->clientArea());
    button->setObjectName(QStringLiteral("cb_plain"));
    // Disabled on purpose: click() would emit nothing here, so the connected slot shows that the
    // trigger gets through regardless of the enabled state.
    button->setEnabled(false);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    probe->triggerEvent(QStringLiteral("cb_plain"), QStringLiteral("clicked"));

    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowEvents, UnknownEventsAnswerMinusOne)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));

    // Covers an unknown window event, an unknown control, an unknown event of a known control, and
    // posting, which refuses at once instead of queueing.
    EXPECT_EQ(probe->triggerEvent(QStringLiteral("ue_none")), -1);
    EXPECT_EQ(probe->triggerEvent(QStringLiteral("cb_none"), QStringLiteral("clicked")), -1);
    EXPECT_EQ(probe->triggerEvent(QStringLiteral("cb_1"), QStringLiteral("doubleclicked")), -1);
    EXPECT_EQ(probe->postEvent(QStringLiteral("ue_none")), -1);
}

TEST_F(WindowEvents, TriggeringOpenRunsTheOpenEventAgain)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));

    // open already ran once when the window was opened, hence the count of 2.
    probe->triggerEvent(QStringLiteral("open"));

    EXPECT_EQ(probe->opens, 2);
}

TEST_F(WindowEvents, ARuntimeErrorAbandonsTheHandlerButNotTheWindow)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));

    ::testing::internal::CaptureStderr();
    // The exception ends inside triggerEvent, which answers -1 and writes the window, the event
    // and the error's text to stderr.
    const long result = probe->triggerEvent(QStringLiteral("ue_fails"));
    const std::string written = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, -1);
    EXPECT_NE(written.find("w_probe.ue_fails"), std::string::npos) << written;
    EXPECT_NE(written.find("null object reference"), std::string::npos);
    // A later handler runs as usual, so the error left the window working.
    EXPECT_EQ(probe->triggerEvent(QStringLiteral("ue_first")), 7);
}

TEST_F(WindowEvents, AWindowClosedWhileItsHandlerYieldsLivesUntilTheHandlerEnds)
{
    // QPointer turns null when the window is destroyed, so the test can ask whether it still lives
    // without touching freed memory.
    QPointer<w_probe> probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    bool aliveAfterYield = false;
    bool closedAfterYield = false;
    probe->on(QStringLiteral("ue_long_work"), [&] {
        // The operator closes the window while the long work lets events through.
        QTimer::singleShot(0, probe->widget(), [&] { probe->widget()->close(); });
        // The first rounds let the zero timer fire and close the window. Deferred deletions are
        // then sent by hand, because Qt holds them back in nested event processing; a window
        // merely marked with deleteLater() would die here, in the middle of its handler.
        for (int i = 0; i < 5; ++i) {
            rt::yield();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        aliveAfterYield = !probe.isNull();
        // isOpen() is asked only if the window is alive; a null pointer would be dereferenced
        // otherwise.
        closedAfterYield = aliveAfterYield && !probe->isOpen();
        if (aliveAfterYield)
            probe->cb_1->setText(QStringLiteral("done")); // the rest of the script still runs
    });

    probe->triggerEvent(QStringLiteral("ue_long_work"));

    EXPECT_TRUE(aliveAfterYield);
    EXPECT_TRUE(closedAfterYield);
    // With the handler finished nothing holds the window any more, and the queue removes it.
    rt::testing::processEvents();
    EXPECT_TRUE(probe.isNull());
}

TEST_F(WindowEvents, ResizeReportsTheWindowsSizeInLayoutUnits)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    // Opening alone causes a resize event, possibly several, so only a lower bound is checked;
    // lastWidth would still be -1 without one.
    EXPECT_GE(probe->resizes, 1);
    EXPECT_EQ(probe->lastWidth, 2002);
    EXPECT_EQ(probe->lastHeight, 1120);

    // 4128 × 7 / 32 = 903 and 2536 / 4 = 634 come out even, so the size in units survives the way
    // through pixels unchanged.
    probe->setSize(4128, 2536);
    rt::testing::processEvents();

    EXPECT_EQ(probe->widget()->width(), rt::units::xToPixels(4128));
    EXPECT_EQ(probe->widget()->height(), rt::units::yToPixels(2536));
    EXPECT_EQ(probe->lastSizeType, rt::SizeRestored);
    EXPECT_EQ(probe->lastWidth, 4128);
    EXPECT_EQ(probe->lastHeight, 2536);
    EXPECT_EQ(probe->width(), 4128);
    EXPECT_EQ(probe->height(), 2536);
}

TEST_F(WindowEvents, AMaximisedWindowReportsItsSizeType)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));

    probe->setWindowState(rt::WindowState::Maximized);
    rt::testing::processEvents();

    EXPECT_EQ(probe->lastSizeType, rt::SizeMaximized);
    // The maximised size depends on the screen, so it is compared with the window's own width and
    // with the 2002 units it started from.
    EXPECT_EQ(probe->lastWidth, probe->width());
    EXPECT_GT(probe->lastWidth, 2002);
}

TEST_F(WindowEvents, PositionAndScreenSizeAreInLayoutUnits)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    const rt::ScreenSize screen = rt::screenSizeInUnits();
    const rt::ScreenSize pixels = rt::screenSizeInPixels();
    ASSERT_GT(screen.width, 0);
    EXPECT_EQ(screen.width, rt::units::xFromPixels(pixels.width));
    EXPECT_EQ(screen.height, rt::units::yFromPixels(pixels.height));

    // Centring as the windows do it.
    probe->setPosition((screen.width - probe->width()) / 2, (screen.height - probe->height()) / 2);

    // A pixel is 32 / 7, about 4.6 units wide, so an x that went through pixels can differ by up
    // to that much.
    EXPECT_NEAR(probe->x(), (screen.width - 2002) / 2, 5);
    EXPECT_EQ(probe->y(), (screen.height - 1120) / 2);
    EXPECT_EQ(probe->widget()->x(), rt::units::xToPixels((screen.width - 2002) / 2));
}

TEST_F(WindowEvents, TheTimerEventRunsAtItsInterval)
{
    auto* frame = openAndFind<w_frame>(QStringLiteral("w_frame"));

    frame->setTimer(0.01);

    // Two ticks show that the timer repeats; the wait ends as soon as they have come, or after 2
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->ticks >= 2; }, 2000));
    // An interval of 0 stops the timer. The count is read after that, and the 50 ms wait would let
    // a timer still running show itself.
    frame->setTimer(0);
    const int ticks = frame->ticks;
    QTest::qWait(50);
    EXPECT_EQ(frame->ticks, ticks);
}

// A control whose events are signals named like the events.
class EditWithEvents : public QWidget {
    Q_OBJECT
signals:
    // A signal needs moc's code, and for a class declared in a .cpp that code comes in through the
    // .moc include at the end.
    void modified();
};

TEST_F(WindowEvents, AControlSignalNamedLikeTheEventRunsTheHandler)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    auto* edit = new EditWithEvents;
    edit->setParent(probe->clientArea());
    // on() is given only a name, so the control must carry it as its object name.
    edit->setObjectName(QStringLiteral("sle_1"));
    int modified = 0;

    probe->on(QStringLiteral("sle_1"), QStringLiteral("modified"), [&] { ++modified; });
    emit edit->modified();

    EXPECT_EQ(modified, 1);
}

// A list whose events are signals named like the events in another letter case, one of them
// with an argument.
class ListWithEvents : public QWidget {
    Q_OBJECT
signals:
    void selectionChanged(int index);
    void doubleClicked();
};

TEST_F(WindowEvents, ASignalMatchesItsEventInAnyCaseAndWhateverItsArguments)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    auto* list = new ListWithEvents;
    list->setParent(probe->clientArea());
    list->setObjectName(QStringLiteral("ddlb_1"));
    QStringList log;

    // The handler takes no arguments, so the index 2 sent by selectionChanged is dropped on the
    // way.
    probe->on(QStringLiteral("ddlb_1"), QStringLiteral("selectionchanged"), [&] { log << QStringLiteral("selectionchanged"); });
    probe->on(QStringLiteral("ddlb_1"), QStringLiteral("DoubleClicked"), [&] { log << QStringLiteral("doubleclicked"); });
    emit list->selectionChanged(2);
    emit list->doubleClicked();

    EXPECT_EQ(log, QStringList({QStringLiteral("selectionchanged"), QStringLiteral("doubleclicked")}));
}

// The list dw_2 on the probe's client area, a control that takes the focus, its parts added by
// the test before it shows.
QWidget* addList(w_probe* probe)
{
    // A child added to a window already on screen stays hidden until show() is called, which
    // leaves the test time to add parts to it.
    auto* list = new QWidget(probe->clientArea());
    list->setObjectName(QStringLiteral("dw_2"));
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

// A header field added beside `list`, both shown, and the focus on the header once the probe is
// active; null when the probe does not become active.
QLineEdit* showWithTheHeaderFocused(w_probe* probe, QWidget* list)
{
    auto* header = new QLineEdit(probe->clientArea());
    list->show();
    header->show();
    // Focus set in an inactive window is only remembered and takes effect on activation, so the
    // tests would have no focus changes to observe.
    if (!QTest::qWaitForWindowActive(probe->widget()))
        return nullptr;
    // With the focus outside the list, the list's next setFocus() is a real entry.
    header->setFocus();
    return header;
}

TEST_F(WindowEvents, GetfocusAndLosefocusFollowTheFocusIntoAndOutOfTheControlWithItsParts)
{
    auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
    auto* list = addList(probe);
    auto* cellEditor = new QLineEdit(list);
    auto* header = showWithTheHeaderFocused(probe, list);
    ASSERT_TRUE(header);
    QStringList log;
    probe->on(QStringLiteral("dw_2"), QStringLiteral("getfocus"), [&] { log << QStringLiteral("getfocus"); });
    probe->on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [&] { log << QStringLiteral("losefocus"); });

    // Of these four moves the middle two stay inside dw_2, between the list and its cell editor,
    // and raise nothing; only the first enters and only the last leaves.
    list->setFocus();
    cellEditor->setFocus();
    list->setFocus();
    header->setFocus();

    EXPECT_EQ(log, QStringList({QStringLiteral("getfocus"), QStringLiteral("losefocus")}));
}

// The open event run again (a new document in place of one deleted) may move the focus into a
// control while it sets the window up: the control's getfocus runs once that open has ended,
// once however often the focus came, and not at all when the focus has gone on meanwhile.
TEST_F(WindowEvents, TheFocusEnteringAControlWhileTheOpenEventRunsGetsItAfterThatOpen)
{
    const struct {
        const char* name;
        bool leaves;      // the open moves the focus on to the header after the list
        bool comesBack;   // and back into the list
        // The expected log entries in order, joined by a bar.
        const char* log;
    } cases[] = {{"kept", false, false, "open ends|getfocus"},
                 {"gone on", true, false, "open ends"},
                 {"come back", true, true, "open ends|getfocus"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
        auto* list = addList(probe);
        auto* header = showWithTheHeaderFocused(probe, list);
        ASSERT_TRUE(header);
        QStringList log;
        probe->on(QStringLiteral("dw_2"), QStringLiteral("getfocus"), [&] { log << QStringLiteral("getfocus"); });
        // Attached after the window has opened, so it runs only for the trigger below.
        probe->on(QStringLiteral("open"), [&] {
            list->setFocus();
            if (c.leaves)
                header->setFocus();
            if (c.comesBack)
                list->setFocus();
            // Logged after the focus moves, so a getfocus run on the spot would stand before this
            // entry and fail the comparison.
            log << QStringLiteral("open ends");
            return 0L;
        });

        // No events are processed between this call and the check, so the held-back getfocus has
        // to run before triggerEvent returns.
        probe->triggerEvent(QStringLiteral("open"));

        EXPECT_EQ(log.join(u'|').toStdString(), c.log);
        // The next case looks up w_probe by the same class name and must find a fresh window
        // without these handlers.
        rt::close(probe);
    }
}

// Another window made active over the window (one opened over it too, a child of it), or the
// window hidden and shown again, takes the focus along and brings it back: the control neither
// loses nor gets it, and loses it once the window gives it to another of its controls.
TEST_F(WindowEvents, TheFocusTheWindowTakesAlongIsNeitherLostNorGot)
{
    const struct {
        const char* name;
        bool hidden;
        bool openedOver;
    } cases[] = {{"another window active", false, false},
                 {"a window opened over it active", false, true},
                 {"hidden and shown again", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
        // The top-level widget is what becomes active or hidden.
        QWidget* shown = probe->widget()->window();
        auto* list = new QLineEdit(probe->clientArea());
        list->setObjectName(QStringLiteral("dw_2"));
        auto* header = new QLineEdit(probe->clientArea());
        list->show();
        header->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        // The focus is placed before the handlers are attached, so this entry does not reach the
        // log.
        list->setFocus();
        QStringList log;
        probe->on(QStringLiteral("dw_2"), QStringLiteral("getfocus"), [&] { log << QStringLiteral("getfocus"); });
        probe->on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [&] { log << QStringLiteral("losefocus"); });

        ASSERT_TRUE(rt::testing::anotherWindowActiveMeanwhile(*shown, c.hidden, {}, c.openedOver));
        // Without this check an empty log could also mean that the focus never came back.
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(log, QStringList());

        // The losefocus that follows shows the handlers were live all along, so the empty log
        // above was not for want of a connection.
        header->setFocus();
        EXPECT_EQ(log, QStringList({QStringLiteral("losefocus")}));
        rt::close(probe);
    }
}

} // namespace
} // namespace ui_test

#include "window_events_test.moc"
