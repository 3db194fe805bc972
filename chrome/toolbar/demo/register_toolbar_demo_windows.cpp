/*
 * Adds the two demo windows to the caller's class registry through the RT_WINDOW macro.
 */
#include "register_toolbar_demo_windows.h"

#include "w_main2.h"
#include "w_test.h"

#include "ui/window_classes.h"

namespace chrome {

void registerToolbarDemoWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_main2);
    RT_WINDOW(classes, w_test);
}

} // namespace chrome
