/*
 * Hands w_cd to the caller's window class table through RT_WINDOW.
 */
#include "register_origin_windows.h"

#include "w_cd.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerOriginWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_cd);
}

} // namespace masterdata
