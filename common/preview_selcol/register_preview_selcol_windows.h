/*
 * Declares the call that enters w_preview_selcol in the window classes.
 */
#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

void registerPreviewSelcolWindows(rt::WindowClasses& classes);

} // namespace common
