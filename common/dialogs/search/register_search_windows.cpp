/*
 * Enters the search window's class, w_comm_search, in the given window classes.
 */
#include "register_search_windows.h"

#include "w_comm_search.h"

#include "ui/window_classes.h"

namespace common {

void registerSearchWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_comm_search);
}

} // namespace common
