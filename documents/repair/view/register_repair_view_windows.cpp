/*
 * Registers the factory that makes a new repair view for each call, on the given clock or the
 * system's.
 */
#include "register_repair_view_windows.h"

#include "w_wxd_v.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::repair {

void registerRepairViewWindows(rt::WindowClasses& classes)
{
    registerRepairViewWindows(classes, rt::SystemClock::instance());
}

void registerRepairViewWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Holds the clock by reference, so it must outlast the registration.
    classes.add(QStringLiteral("w_wxd_v"), [&clock] { return std::make_unique<w_wxd_v>(clock); });
}

} // namespace documents::repair
