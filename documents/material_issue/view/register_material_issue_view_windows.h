#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::material_issue {

// w_ylly_v, on the computer's clock or on `clock`.
void registerMaterialIssueViewWindows(rt::WindowClasses& classes);
void registerMaterialIssueViewWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::material_issue
