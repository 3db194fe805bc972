/*
 * Adds the stock-in view to the window classes under its class name; the overload without a clock
 * goes through the other one.
 */
#include "register_stock_in_view_windows.h"

#include "w_cprk_v.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::stock_in {

void registerStockInViewWindows(rt::WindowClasses& classes)
{
    registerStockInViewWindows(classes, rt::SystemClock::instance());
}

void registerStockInViewWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The factory holds the clock by reference, so the clock must outlive it.
    classes.add(QStringLiteral("w_cprk_v"), [&clock] { return std::make_unique<w_cprk_v>(clock); });
}

} // namespace documents::stock_in
