#pragma once

#include <QDate>
#include <QDateTime>

namespace rt {

// Where Today() and Now() come from. The program hands the system clock to whatever
// needs the time; tests hand a ManualClock, so save stamps and default dates are
// known in advance. Times are whole seconds, like the stored date text.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

} // namespace rt
