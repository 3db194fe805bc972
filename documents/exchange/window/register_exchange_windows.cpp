/*
 * Registers w_xshj with a factory that makes a new window at each call.
 */
#include "register_exchange_windows.h"

#include "w_xshj.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::exchange {

void registerExchangeWindows(rt::WindowClasses& classes)
{
    registerExchangeWindows(classes, rt::SystemClock::instance());
}

void registerExchangeWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The clock is captured by reference, so it must outlive the factory's last use.
    classes.add(QStringLiteral("w_xshj"), [&clock] { return std::make_unique<w_xshj>(clock); });
}

} // namespace documents::exchange
