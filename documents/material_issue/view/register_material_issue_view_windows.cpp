/*
 * Registers w_ylly_v by name with a factory that makes a new window on each call, using the system
 * clock or one the caller supplies.
 */
#include "register_material_issue_view_windows.h"

#include "w_ylly_v.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::material_issue {

void registerMaterialIssueViewWindows(rt::WindowClasses& classes)
{
    registerMaterialIssueViewWindows(classes, rt::SystemClock::instance());
}

void registerMaterialIssueViewWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The factory holds the clock by reference, so the clock must outlive the registration.
    classes.add(QStringLiteral("w_ylly_v"), [&clock] { return std::make_unique<w_ylly_v>(clock); });
}

} // namespace documents::material_issue
