/*
 * Adds w_bmxx to the given window classes through RT_WINDOW.
 */
#include "register_department_windows.h"

#include "w_bmxx.h"

#include "ui/window_classes.h"

namespace app {

void registerDepartmentWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_bmxx);
}

} // namespace app
