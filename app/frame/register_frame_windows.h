#pragma once

namespace rt {
class WindowClasses;
}

namespace app {

// The frame's own dialogs: w_sjbf_tc.
void registerFrameWindows(rt::WindowClasses& classes);

} // namespace app
