#include "control_focus_relay.h"

#include "window.h"

#include <QApplication>

#include <utility>

namespace rt {

ControlFocusRelay::ControlFocusRelay(Window* window, QString control, QString event, QWidget* widget,
                                     Direction direction)
    : ControlEventRelay(window, std::move(control), std::move(event))
    , m_widget(widget)
    , m_windowWidget(window->widget())
    , m_direction(direction)
{
    connect(qApp, &QApplication::focusChanged, this, &ControlFocusRelay::onFocusChanged);
}

void ControlFocusRelay::onFocusChanged(QWidget* old, QWidget* now)
{
    if (!m_widget)
        return;
    if (!inWindow(now)) {
        // Gone with the window, to another one or to none: the window keeps it for the control.
        if (holds(old))
            m_awayWithWindow = true;
        return;
    }
    const bool had = std::exchange(m_awayWithWindow, false) || holds(old);
    const bool has = holds(now);
    if (had == has || has != (m_direction == Direction::Enters))
        return;
    if (m_direction == Direction::Enters && window()->isRunningOpen())
        enteredWhileOpening();
    else
        fire();
}

void ControlFocusRelay::enteredWhileOpening()
{
    if (std::exchange(m_enteredWhileOpening, true))
        return;
    window()->afterOpen([relay = QPointer(this)] {
        if (!relay)
            return;
        relay->m_enteredWhileOpening = false;
        if (relay->m_widget && relay->holds(QApplication::focusWidget()))
            relay->fire();
    });
}

bool ControlFocusRelay::holds(const QWidget* focus) const
{
    // Parent links rather than isAncestorOf, which stops at a popup's own window.
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (w == m_widget)
            return true;
    return false;
}

bool ControlFocusRelay::inWindow(const QWidget* focus) const
{
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (w == m_windowWidget)
            return true;
        // A window opened over this one is a child of it, yet another window; a popup is not.
        if (w->isWindow() && w->windowType() != Qt::Popup)
            return false;
    }
    return false;
}

} // namespace rt
