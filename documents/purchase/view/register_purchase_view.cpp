/*
 * Registers w_ysd_v with a factory that builds the window on the given clock, or on the system
 * clock when none is passed.
 */
#include "purchase_view.h"

#include "w_ysd_v.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::purchase {

void registerPurchaseView(rt::WindowClasses& classes)
{
    registerPurchaseView(classes, rt::SystemClock::instance());
}

void registerPurchaseView(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Held by reference, so the clock must outlive the registration.
    classes.add(QStringLiteral("w_ysd_v"), [&clock] { return std::make_unique<w_ysd_v>(clock); });
}

} // namespace documents::purchase
