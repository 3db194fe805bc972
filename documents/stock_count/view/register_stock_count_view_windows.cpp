/*
 * Registers the stock-count view under its class name, with a factory that makes a new window on
 * each call.
 */
#include "documents/stock_count/window/register_stock_count_windows.h"

#include "w_ysd_cktz_v.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::stock_count {

void registerStockCountViewWindows(rt::WindowClasses& classes)
{
    registerStockCountViewWindows(classes, rt::SystemClock::instance());
}

void registerStockCountViewWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The factory holds the clock by reference, so the clock must outlive the registration.
    classes.add(QStringLiteral("w_ysd_cktz_v"), [&clock] { return std::make_unique<w_ysd_cktz_v>(clock); });
}

} // namespace documents::stock_count
