/*
 * Enters the filter dialog's class, w_filter, in the given window classes.
 */
#include "register_filter_windows.h"

#include "w_filter.h"

#include "ui/window_classes.h"

namespace common {

void registerFilterWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_filter);
}

} // namespace common
