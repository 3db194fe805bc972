#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::material_issue {

// w_ylly, on the computer's clock or on `clock`.
void registerMaterialIssueWindows(rt::WindowClasses& classes);
void registerMaterialIssueWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::material_issue
