/*
 * Adds the stock-in entry window to the window classes, on the system clock unless a clock is
 * passed.
 */
#include "register_stock_in_windows.h"

#include "w_cprk.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::stock_in {

void registerStockInWindows(rt::WindowClasses& classes)
{
    registerStockInWindows(classes, rt::SystemClock::instance());
}

void registerStockInWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Captured by reference: the clock must live as long as this factory can be called.
    classes.add(QStringLiteral("w_cprk"), [&clock] { return std::make_unique<w_cprk>(clock); });
}

} // namespace documents::stock_in
