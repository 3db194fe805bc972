#pragma once

#include "value/manual_clock.h"

// The one clock the report windows of these tests are registered with: window classes stay
// registered for the whole program, so every fixture shares it. Today is 5 March 2024.
inline const rt::ManualClock& reportTestClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    return clock;
}
