/*
 * Reads the local date and time and drops the milliseconds, so 10:15:30.900 is reported as
 * 10:15:30.
 */
#include "system_clock.h"

namespace rt {

QDateTime SystemClock::now() const
{
    QDateTime current = QDateTime::currentDateTime();
    current.setTime(QTime(current.time().hour(), current.time().minute(), current.time().second()));
    return current;
}

const SystemClock& SystemClock::instance()
{
    static const SystemClock clock;
    return clock;
}

} // namespace rt
