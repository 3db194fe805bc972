/*
 * Registers the two cement report windows with factories that pass each new window a clock.
 */
#include "register_cement_windows.h"

#include "w_sntdyb.h"
#include "w_snzbzyb.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace production {

void registerCementWindows(rt::WindowClasses& classes)
{
    registerCementWindows(classes, rt::SystemClock::instance());
}

// The factories hold the clock by reference, so it must outlive them and the windows they make.
void registerCementWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_sntdyb"), [&clock] { return std::make_unique<w_sntdyb>(clock); });
    classes.add(QStringLiteral("w_snzbzyb"), [&clock] { return std::make_unique<w_snzbzyb>(clock); });
}

} // namespace production
