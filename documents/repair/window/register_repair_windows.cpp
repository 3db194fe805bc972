/*
 * Registers how the repair window is made, with the system clock as the default.
 */
#include "register_repair_windows.h"

#include "w_wxd.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::repair {

void registerRepairWindows(rt::WindowClasses& classes)
{
    registerRepairWindows(classes, rt::SystemClock::instance());
}

void registerRepairWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // `clock` is not copied; it must stay alive while windows can be created.
    classes.add(QStringLiteral("w_wxd"), [&clock] { return std::make_unique<w_wxd>(clock); });
}

} // namespace documents::repair
