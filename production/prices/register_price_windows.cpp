/*
 * Registers the quota price window, which needs no clock as it takes the global working month.
 */
#include "register_price_windows.h"

#include "w_report_dejg.h"

#include "ui/window_classes.h"

#include <memory>

namespace production {

void registerPriceWindows(rt::WindowClasses& classes)
{
    classes.add(QStringLiteral("w_report_dejg"), [] { return std::make_unique<w_report_dejg>(); });
}

} // namespace production
