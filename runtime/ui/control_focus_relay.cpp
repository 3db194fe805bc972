#include "control_focus_relay.h"

#include <QApplication>

namespace rt {

ControlFocusRelay::ControlFocusRelay(Window* window, QString control, QString event, QWidget* widget,
                                     Direction direction)
    : ControlEventRelay(window, std::move(control), std::move(event))
    , m_widget(widget)
    , m_direction(direction)
{
    connect(qApp, &QApplication::focusChanged, this, &ControlFocusRelay::onFocusChanged);
}

void ControlFocusRelay::onFocusChanged(QWidget* old, QWidget* now)
{
    if (!m_widget || holds(old) == holds(now))
        return;
    if (holds(now) == (m_direction == Direction::Enters))
        fire();
}

bool ControlFocusRelay::holds(const QWidget* focus) const
{
    // Parent links rather than isAncestorOf, which stops at a popup's own window.
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (w == m_widget)
            return true;
    return false;
}

} // namespace rt
