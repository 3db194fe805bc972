/*
 * Adds the staff list and its entry dialog to the given window registry.
 */
#include "register_staff_windows.h"

#include "w_ywyxx.h"
#include "w_ywyxxlr.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerStaffWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_ywyxx);
    RT_WINDOW(classes, w_ywyxxlr);
}

} // namespace masterdata
