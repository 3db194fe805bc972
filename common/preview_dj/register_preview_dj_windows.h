/*
 * Declares the call that enters w_preview_dj in the window classes.
 */
#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

void registerPreviewDjWindows(rt::WindowClasses& classes);

} // namespace common
