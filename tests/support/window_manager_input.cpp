/*
 * Drives real windows from a test, waiting for activation and focus instead of assuming them.
 * Modal windows are served by a chain of single-shot timers: the caller arms it first and then
 * opens the window, whose own event loop runs the timers and so the action. MessagesClosedByEnter
 * relies on that order for each message it shows. The key helpers ask for the focus widget again
 * as they go, because one key may move the focus.
 */
#include "window_manager_input.h"

#include "ui/qt_dialog_provider.h"

#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace test {

namespace {

constexpr int kPollMs = 20;
// As long as the window manager may take to answer on a busy machine.
constexpr int kAnswerWaitMs = 30000;

// Whether a window the window manager could activate shows (not a drop-down's list or a tip).
bool anyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return window->isVisible() && !window->isMinimized() && type != Qt::Popup && type != Qt::ToolTip;
    });
}

// Each call either hands over to the action, gives up or arms the next poll; the shared pointer
// keeps the action alive from timer to timer.
void pollForModal(std::shared_ptr<std::function<void(QWidget&)>> act, QElapsedTimer started, int timeoutMs)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal->isActiveWindow()) {
        // A moment more: the window manager's focus for the box arrives with its activation.
        QTimer::singleShot(100, [act, modal = QPointer<QWidget>(modal)] {
            if (modal)
                (*act)(*modal);
        });
        return;
    }
    // Checked only after a miss, so a window found active on a late poll is still served.
    if (started.elapsed() > timeoutMs)
        return;
    QTimer::singleShot(kPollMs, [act, started, timeoutMs] { pollForModal(act, started, timeoutMs); });
}

} // namespace

bool showActive(QWidget& widget)
{
    QWidget* window = widget.window();
    window->show();
    window->raise();
    window->activateWindow();
    // The result is taken before settling, so a later loss of activation does not change it.
    const bool active = QTest::qWaitForWindowActive(window, kAnswerWaitMs);
    settle(100);
    return active;
}

void settle(int milliseconds)
{
    QTest::qWait(milliseconds);
    // The window manager activates the window below a modal window that closed some time later,
    // on a busy machine longer than any fixed wait: while a window shows, one is waited for.
    QTest::qWaitFor([] { return QApplication::activeWindow() || !anyWindowShown(); }, kAnswerWaitMs);
    // Carries out pending deleteLater() calls, so closed widgets do not linger into the test's
    // next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void whenModalActive(std::function<void(QWidget& modal)> act, int timeoutMs)
{
    QElapsedTimer started;
    started.start();
    auto shared = std::make_shared<std::function<void(QWidget&)>>(std::move(act));
    QTimer::singleShot(kPollMs, [shared, started, timeoutMs] { pollForModal(shared, started, timeoutMs); });
}

void pressInNextModal(int key)
{
    whenModalActive([key](QWidget& modal) {
        QWidget* target = QApplication::focusWidget();
        // With the focus nowhere or in another window, the key goes to the modal window itself.
        if (!target || target->window() != &modal)
            target = &modal;
        QTest::keyClick(target, Qt::Key(key));
    });
}

bool pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* pressed = QApplication::focusWidget();
    if (!pressed)
        return false;
    // The press may destroy this widget, so `pressed` must not be used after it.
    QTest::keyPress(pressed, Qt::Key(key), modifiers);
    if (QWidget* released = QApplication::focusWidget())
        QTest::keyRelease(released, Qt::Key(key), modifiers);
    return true;
}

bool typeIntoFocus(const QString& text)
{
    for (const QChar character : text) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        // 'a' (0x61) goes as an ordinary key click; U+4E2D has no such key and travels as the
        // event's text.
        if (character.unicode() < 0x80)
            QTest::keyClick(focus, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    return true;
}

MessagesClosedByEnter::MessagesClosedByEnter()
    : m_scope(*this)
{
}

rt::DialogReply MessagesClosedByEnter::ask(const rt::DialogRequest& request)
{
    if (request.kind != rt::DialogKind::Message)
        return {0, {}};
    m_texts << request.text;
    // Must come before ask(), which blocks until the box closes.
    pressInNextModal(Qt::Key_Return);
    return rt::QtDialogProvider().ask(request);
}

QString MessagesClosedByEnter::said()
{
    const QString joined = m_texts.join(QLatin1Char('|'));
    m_texts.clear();
    return joined;
}

// An unnamed widget stands under its class name: a QPushButton "ok" in an unnamed QDialog reads
// "QPushButton ok < QDialog".
QString describeWidget(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(no control)");
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" ") + names.join(QStringLiteral(" < "));
}

} // namespace test
