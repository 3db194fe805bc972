/*
 * Registers the purchase return under its class name, on the system clock unless the caller gives
 * another.
 */
#include "register_purchase_return_windows.h"

#include "w_jh_th.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::purchase_return {

void registerPurchaseReturnWindows(rt::WindowClasses& classes)
{
    registerPurchaseReturnWindows(classes, rt::SystemClock::instance());
}

void registerPurchaseReturnWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The clock is captured by reference and read by the windows made later, not copied at
    // registration.
    classes.add(QStringLiteral("w_jh_th"), [&clock] { return std::make_unique<w_jh_th>(clock); });
}

} // namespace documents::purchase_return
