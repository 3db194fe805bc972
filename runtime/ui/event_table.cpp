/*
 * Stores handlers in two maps under lower-cased names, so that registration and lookup agree
 * whatever the case. Registering a name again replaces its handler.
 */
#include "event_table.h"

namespace rt {

namespace {

// "CB_3" and "Clicked" give "cb_3.clicked".
QString controlKey(const QString& control, const QString& event)
{
    return control.toLower() + QLatin1Char('.') + event.toLower();
}

} // namespace

void EventTable::set(const QString& event, Handler handler)
{
    m_windowEvents[event.toLower()] = std::move(handler);
}

void EventTable::set(const QString& control, const QString& event, Handler handler)
{
    // The names are stored as given beside the handler, since the key has lost their case.
    m_controlEvents[controlKey(control, event)] = {control, event, std::move(handler)};
}

const EventTable::Handler* EventTable::find(const QString& event) const
{
    const auto found = m_windowEvents.find(event.toLower());
    return found == m_windowEvents.end() ? nullptr : &found->second;
}

const EventTable::Handler* EventTable::find(const QString& control, const QString& event) const
{
    const auto found = m_controlEvents.find(controlKey(control, event));
    return found == m_controlEvents.end() ? nullptr : &found->second.handler;
}

// The pairs come out in the order of their keys, not of their registration.
std::vector<std::pair<QString, QString>> EventTable::controlEvents() const
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const auto& [key, entry] : m_controlEvents)
        pairs.emplace_back(entry.control, entry.event);
    return pairs;
}

} // namespace rt
