#include "control_event_relay.h"

#include "typed_text.h"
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
    // A control clicked is a command given: the text being typed in the window comes first, and
    // a refusal of it stops the command.
    if (m_event.compare(QLatin1String("clicked"), Qt::CaseInsensitive) == 0 && !takeTypedText(*m_window))
        return;
    m_window->triggerEvent(m_control, m_event);
}

} // namespace rt
