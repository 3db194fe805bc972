/*
 * Enters the log-in and the frame in the class table, for rt::open to find by name.
 */
#include "register_app_windows.h"

#include "w_login.h"
#include "w_main.h"

#include "ui/window_classes.h"

namespace app {

void registerAppWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_login);
    RT_WINDOW(classes, w_main);
}

} // namespace app
