#include "message_handover.h"

#include <utility>

namespace rt {

namespace {

// The text last handed over. A text written into the field since is another string (a literal,
// a new value), never this one's data, even when it reads the same.
QString& lastHandedText()
{
    static QString text;
    return text;
}

bool isLastHandedText(const QString& text)
{
    const QString& handed = lastHandedText();
    return text.constData() == handed.constData() && text.size() == handed.size();
}

} // namespace

MessageField handOver(QString value)
{
    message().stringParm = std::move(value);
    lastHandedText() = message().stringParm;
    return MessageField::String;
}

MessageField handOver(double value)
{
    message().doubleParm = value;
    return MessageField::Number;
}

MessageField handOver(std::any value)
{
    message().powerObjectParm = std::move(value);
    return MessageField::Object;
}

void clearLeftovers(MessageField carried)
{
    Message& now = message();
    if (carried != MessageField::String && !now.stringParm.isEmpty() && isLastHandedText(now.stringParm))
        now.stringParm.clear();
    if (carried != MessageField::Number)
        now.doubleParm = 0;
    if (carried != MessageField::Object)
        now.powerObjectParm.reset();
}

} // namespace rt
