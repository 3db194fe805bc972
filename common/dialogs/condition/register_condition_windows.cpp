/*
 * Registers the condition dialog w_lcondition with the window classes it is given.
 */
#include "register_condition_windows.h"

#include "w_lcondition.h"

#include "ui/window_classes.h"

namespace common {

void registerConditionWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_lcondition);
}

} // namespace common
