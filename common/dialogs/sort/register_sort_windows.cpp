/*
 * Hands w_sort to the given class table through the RT_WINDOW macro.
 */
#include "register_sort_windows.h"

#include "w_sort.h"

#include "ui/window_classes.h"

namespace common {

void registerSortWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_sort);
}

} // namespace common
