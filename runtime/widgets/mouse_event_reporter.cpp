/*
 * Turns the mouse events of one widget into signals that carry key flags and a position in layout
 * units. The filter sees an event before the control does, picks the signal and leaves the flags
 * and the conversion to report(). The event then goes on to the control, so reporting consumes
 * nothing.
 */
#include "mouse_event_reporter.h"

#include "ui/unit_geometry.h"

#include <QMouseEvent>
#include <QWidget>

namespace rt::widgets {

// The control is the QObject parent and deletes the reporter along with itself.
MouseEventReporter::MouseEventReporter(QWidget& control) : QObject(&control)
{
    // Without tracking, Qt sends moves only while a button is held.
    control.setMouseTracking(true);
    control.installEventFilter(this);
}

uint MouseEventReporter::keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    uint flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= 1;
    if (buttons & Qt::RightButton)
        flags |= 2;
    if (modifiers & Qt::ShiftModifier)
        flags |= 4;
    if (modifiers & Qt::ControlModifier)
        flags |= 8;
    if (buttons & Qt::MiddleButton)
        flags |= 16;
    // Left button with Shift held gives 1 | 4 = 5.
    return flags;
}

bool MouseEventReporter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: report(&MouseEventReporter::moved, *static_cast<QMouseEvent*>(event)); break;
    case QEvent::MouseButtonPress: report(&MouseEventReporter::pressed, *static_cast<QMouseEvent*>(event)); break;
    case QEvent::MouseButtonRelease: {
        const auto& release = *static_cast<QMouseEvent*>(event);
        report(&MouseEventReporter::released, release);
        const auto* control = static_cast<QWidget*>(watched);
        // Qt sends the release to the widget that took the press, even when the pointer has since
        // left it, hence the test against the rectangle.
        if (release.button() == Qt::LeftButton && control->rect().contains(release.position().toPoint()))
            emit clicked();
        break;
    }
    // Qt sends this in place of the second press, so a double click emits pressed once but
    // released and clicked twice.
    case QEvent::MouseButtonDblClick: {
        const auto& doubleClick = *static_cast<QMouseEvent*>(event);
        report(&MouseEventReporter::doubleClicked, doubleClick);
        if (doubleClick.button() == Qt::LeftButton)
            emit leftDoubleClicked();
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void MouseEventReporter::report(void (MouseEventReporter::*signal)(uint, int, int),
                                const QMouseEvent& event)
{
    // On a release the released button is no longer among buttons(); the system's
    // flags still name it.
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    const QPoint units = rt::pointToUnits(event.position().toPoint());
    emit(this->*signal)(keyFlags(buttons, event.modifiers()), units.x(), units.y());
}

} // namespace rt::widgets
