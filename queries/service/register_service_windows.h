/*
 * Declares the call that enters the service windows in the window classes.
 */
#pragma once

namespace rt {
class WindowClasses;
}

namespace queries {

void registerServiceWindows(rt::WindowClasses& classes);

} // namespace queries
