/*
 * Enters the receivables report windows under the names by which they are opened, each with a
 * factory that builds a fresh window on every call. The factories hold the clock by reference, not
 * a copy.
 */
#include "register_receivables_windows.h"

#include "w_yfkbb.h"
#include "w_yfkbb_ysk.h"
#include "w_yhzhzjbb.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace reports {

void registerReceivablesWindows(rt::WindowClasses& classes)
{
    registerReceivablesWindows(classes, rt::SystemClock::instance());
}

void registerReceivablesWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_yfkbb_ysk"), [&clock] { return std::make_unique<w_yfkbb_ysk>(clock); });
    classes.add(QStringLiteral("w_yfkbb"), [&clock] { return std::make_unique<w_yfkbb>(clock); });
    classes.add(QStringLiteral("w_yhzhzjbb"), [&clock] { return std::make_unique<w_yhzhzjbb>(clock); });
}

} // namespace reports
