/*
 * Filters the events of the whole application until the first operator input ends the state for
 * good.
 */
#include "until_operator_input.h"

#include <QCoreApplication>
#include <QEvent>

namespace app {

UntilOperatorInput::UntilOperatorInput(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool UntilOperatorInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_stands = false;
        // The filter comes off after one input; the base class returns false, so the event still
        // reaches its receiver.
        QCoreApplication::instance()->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
