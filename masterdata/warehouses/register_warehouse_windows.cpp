#include "register_warehouse_windows.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerWarehouseWindows(rt::WindowClasses& classes)
{
    (void)classes;
}

} // namespace masterdata
