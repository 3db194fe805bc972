/*
 * Adds w_sjbf_tc to the given window classes through RT_WINDOW.
 */
#include "register_frame_windows.h"

#include "w_sjbf_tc.h"

#include "ui/window_classes.h"

namespace app {

void registerFrameWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_sjbf_tc);
}

} // namespace app
