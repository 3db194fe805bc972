/*
 * Registers the purchase receipt under its class name, on the system clock unless the caller gives
 * another.
 */
#include "register_purchase_windows.h"

#include "w_ysd.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::purchase {

void registerPurchaseWindows(rt::WindowClasses& classes)
{
    registerPurchaseWindows(classes, rt::SystemClock::instance());
}

void registerPurchaseWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The factory holds the clock by reference and makes a new window at each call.
    classes.add(QStringLiteral("w_ysd"), [&clock] { return std::make_unique<w_ysd>(clock); });
}

} // namespace documents::purchase
