/*
 * Registers the factory of the sales window, with the system clock where the caller gives none.
 */
#include "register_sales_windows.h"

#include "w_xsd.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::sales {

void registerSalesWindows(rt::WindowClasses& classes)
{
    registerSalesWindows(classes, rt::SystemClock::instance());
}

void registerSalesWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Captured by reference: windows made later read this same clock object.
    classes.add(QStringLiteral("w_xsd"), [&clock] { return std::make_unique<w_xsd>(clock); });
}

} // namespace documents::sales
