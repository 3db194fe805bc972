#pragma once

#include "clock.h"

namespace rt {

// The computer's local time.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;

    // One shared instance: it holds no state, so sharing it is safe.
    static const SystemClock& instance();
};

} // namespace rt
