/*
 * Takes fields out of the shared message object for the length of a scope and decides at its end
 * which old values return. Each handOver raises its field's counter, and a hold compares the
 * counters with those it copied at its start.
 */
#include "held_message.h"

#include <utility>

namespace rt {

HeldMessage::Counts& HeldMessage::handed()
{
    static Counts counts;
    return counts;
}

MessageField handOver(QString value)
{
    message().stringParm = std::move(value);
    ++HeldMessage::handed().string;
    return MessageField::String;
}

MessageField handOver(double value)
{
    message().doubleParm = value;
    ++HeldMessage::handed().number;
    return MessageField::Number;
}

MessageField handOver(std::any value)
{
    message().powerObjectParm = std::move(value);
    ++HeldMessage::handed().object;
    return MessageField::Object;
}

HeldMessage::HeldMessage(MessageField carried)
    : m_carried(carried)
    , m_handedBefore(handed())
{
    Message& now = message();
    // With None all three fields are held back and cleared; otherwise the carried one stays.
    if (carried != MessageField::String)
        m_held.stringParm = std::exchange(now.stringParm, QString());
    if (carried != MessageField::Number)
        m_held.doubleParm = std::exchange(now.doubleParm, 0.0);
    if (carried != MessageField::Object)
        m_held.powerObjectParm = std::exchange(now.powerObjectParm, std::any());
}

HeldMessage::~HeldMessage()
{
    Message& now = message();
    const Counts& counts = handed();
    // If "-1" is held and "" is handed over, the count has risen and the opener reads "".
    if (m_carried != MessageField::String && now.stringParm.isEmpty() && counts.string == m_handedBefore.string)
        now.stringParm = std::move(m_held.stringParm);
    // A zero assigned directly, without handOver, counts as no answer, and the old number returns.
    if (m_carried != MessageField::Number && now.doubleParm == 0 && counts.number == m_handedBefore.number)
        now.doubleParm = m_held.doubleParm;
    if (m_carried != MessageField::Object && !now.powerObjectParm.has_value()
        && counts.object == m_handedBefore.object)
        now.powerObjectParm = std::move(m_held.powerObjectParm);
}

} // namespace rt
