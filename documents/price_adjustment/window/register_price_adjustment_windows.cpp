/*
 * Ties the class name w_jhtj to a factory that builds the window on a clock; the overload without
 * one passes the system clock.
 */
#include "register_price_adjustment_windows.h"

#include "w_jhtj.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::price_adjustment {

void registerPriceAdjustmentWindows(rt::WindowClasses& classes)
{
    registerPriceAdjustmentWindows(classes, rt::SystemClock::instance());
}

void registerPriceAdjustmentWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The factory keeps a reference to the clock, which must outlive the registration.
    classes.add(QStringLiteral("w_jhtj"), [&clock] { return std::make_unique<w_jhtj>(clock); });
}

} // namespace documents::price_adjustment
