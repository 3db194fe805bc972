#include "operator_events.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace explorer {

void settleOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void settle()
{
    QElapsedTimer clock;
    clock.start();
    do
        settleOnce();
    while (clock.elapsed() < 5);
}

QWidget* keyTarget()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QPointer<QWidget> target = keyTarget();
    if (!target)
        return;
    QTest::keyPress(target, key, modifiers);
    target = keyTarget();
    if (target)
        QTest::keyRelease(target, key, modifiers);
}

void typeText(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = keyTarget();
        if (!target)
            return;
        QTest::keyClick(target, c.toLatin1());
    }
}

namespace {

QPoint placeIn(QWidget* widget, QPoint at)
{
    return at.isNull() ? widget->rect().center() : at;
}

// The window a widget stands in, and the point in it: where the window system delivers a
// press, to the widget under the pointer, with its enter, leave and focus as on a screen.
bool inWindow(QWidget* widget, QPoint at, QWindow*& window, QPoint& place)
{
    QWidget* top = widget->window();
    window = top->windowHandle();
    place = widget->mapTo(top, at);
    return window != nullptr;
}

void mouse(QWidget* widget, QPoint at, bool twice)
{
    if (!widget)
        return;
    const QPoint point = placeIn(widget, at);
    QWindow* window = nullptr;
    QPoint place;
    if (!inWindow(widget, point, window, place)) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        return;
    }
    const QPointer<QWindow> alive(window);
    // The pointer comes first, as a hand moves it.
    QTest::mouseMove(window, place);
    settleOnce();
    if (alive)
        QTest::mouseClick(window, Qt::LeftButton, {}, place);
    if (twice && alive)
        QTest::mouseDClick(window, Qt::LeftButton, {}, place);
}

} // namespace

void click(QWidget* widget, QPoint at)
{
    mouse(widget, at, false);
}

void doubleClick(QWidget* widget, QPoint at)
{
    mouse(widget, at, true);
}

void pressCloseBox(QWidget* widget)
{
    if (!widget)
        return;
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* sheet = qobject_cast<QMdiSubWindow*>(w)) {
            sheet->close();
            return;
        }
    QWidget* top = widget->window();
    if (QWindow* handle = top->windowHandle()) {
        // What the window system hands the window when its close box is pressed.
        QCloseEvent event;
        QCoreApplication::sendEvent(handle, &event);
        return;
    }
    top->close();
}

} // namespace explorer
