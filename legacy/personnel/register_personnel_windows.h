/*
 * Declares the personnel windows' registration; a forward declaration suffices for the reference
 * parameter.
 */
#pragma once

namespace rt {
class WindowClasses;
}

namespace legacy {

void registerPersonnelWindows(rt::WindowClasses& classes);

} // namespace legacy
