#pragma once

#include "value/manual_clock.h"

// The one clock the report windows of these tests are registered with: window classes stay
// registered for the whole program, so every fixture shares it. Today is 5 March 2024.
inline rt::ManualClock& reportTestClock()
{
    static rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    return clock;
}

// Moves today to `day` while it lives, then back to 5 March 2024.
class ReportTestDay {
public:
    explicit ReportTestDay(const QDate& day) { reportTestClock().set(QDateTime(day, QTime(9, 0))); }
    ~ReportTestDay() { reportTestClock().set(QDateTime(QDate(2024, 3, 5), QTime(9, 0))); }
    ReportTestDay(const ReportTestDay&) = delete;
    ReportTestDay& operator=(const ReportTestDay&) = delete;
};
