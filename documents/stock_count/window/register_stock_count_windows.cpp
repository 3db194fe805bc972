/*
 * Registers the stock-count and opening-stock entry windows by class name; the overload without a
 * clock uses the system clock.
 */
#include "register_stock_count_windows.h"

#include "w_ysd_cktz.h"

#include "documents/stock_count/opening/w_ysd_qckc.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::stock_count {

void registerStockCountWindows(rt::WindowClasses& classes)
{
    registerStockCountWindows(classes, rt::SystemClock::instance());
}

void registerStockCountWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Both factories keep a reference to the clock, not a copy: a clock passed in must live as
    // long as windows can be made.
    classes.add(QStringLiteral("w_ysd_cktz"), [&clock] { return std::make_unique<w_ysd_cktz>(clock); });
    classes.add(QStringLiteral("w_ysd_qckc"), [&clock] { return std::make_unique<w_ysd_qckc>(clock); });
}

} // namespace documents::stock_count
