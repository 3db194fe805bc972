/*
 * Registers the factory of the sales return window; the overload without a clock passes on the
 * system clock.
 */
#include "register_sales_return_windows.h"

#include "w_xsd_th.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::sales_return {

void registerSalesReturnWindows(rt::WindowClasses& classes)
{
    registerSalesReturnWindows(classes, rt::SystemClock::instance());
}

void registerSalesReturnWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Each call makes a new window on the clock captured by reference.
    classes.add(QStringLiteral("w_xsd_th"), [&clock] { return std::make_unique<w_xsd_th>(clock); });
}

} // namespace documents::sales_return
