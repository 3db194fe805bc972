#include "control_event_relay.h"

#include "window.h"

namespace rt {

ControlEventRelay::ControlEventRelay(Window* window, QString control, QString event)
    : QObject(window)
    , m_window(window)
    , m_control(std::move(control))
    , m_event(std::move(event))
{
}

void ControlEventRelay::fire()
{
    m_window->triggerEvent(m_control, m_event);
}

} // namespace rt
