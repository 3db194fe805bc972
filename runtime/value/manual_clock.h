#pragma once

#include "clock.h"

namespace rt {

// A clock that shows what it was set to until it is set again or moved on.
class ManualClock final : public Clock {
public:
    explicit ManualClock(const QDateTime& start) : m_now(start) {}

    QDateTime now() const override { return m_now; }
    void set(const QDateTime& moment) { m_now = moment; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    void advanceDays(qint64 days) { m_now = m_now.addDays(days); }

private:
    QDateTime m_now;
};

} // namespace rt
