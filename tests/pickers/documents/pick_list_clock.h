#pragma once

#include "value/manual_clock.h"

namespace test {

// The clock the pick lists of a test program are registered with. Window classes stay
// registered for the whole program, so the clock must outlive every fixture: today is
// 2024-03-05, as in the master-data fixture.
inline const rt::ManualClock& pickListClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    return clock;
}

} // namespace test
