/*
 * Enters the two after-sales service windows, list and entry dialog, in the given window classes.
 */
#include "register_service_windows.h"

#include "w_shfw.h"
#include "w_shfwlr.h"

#include "ui/window_classes.h"

namespace queries {

void registerServiceWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_shfw);
    RT_WINDOW(classes, w_shfwlr);
}

} // namespace queries
