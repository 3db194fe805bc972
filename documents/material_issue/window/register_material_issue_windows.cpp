/*
 * Registers w_ylly as a factory that makes a new window per call; it holds `clock` by reference,
 * so the clock must outlive the registration.
 */
#include "register_material_issue_windows.h"

#include "w_ylly.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace documents::material_issue {

void registerMaterialIssueWindows(rt::WindowClasses& classes)
{
    registerMaterialIssueWindows(classes, rt::SystemClock::instance());
}

void registerMaterialIssueWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_ylly"), [&clock] { return std::make_unique<w_ylly>(clock); });
}

} // namespace documents::material_issue
