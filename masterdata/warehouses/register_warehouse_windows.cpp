/*
 * Makes the two warehouse window classes known to the window class registry passed in.
 */
#include "register_warehouse_windows.h"

#include "w_ck.h"
#include "w_ckxxlr.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerWarehouseWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_ck);
    RT_WINDOW(classes, w_ckxxlr);
}

} // namespace masterdata
