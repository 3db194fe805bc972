/*
 * Enters w_jzh_progress in the window class table that the caller passes in.
 */
#include "register_export_windows.h"

#include "w_jzh_progress.h"

#include "ui/window_classes.h"

namespace common {

void registerExportWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_jzh_progress);
}

} // namespace common
