/*
 * Adds w_sel_ckxx to the window classes handed in, nothing else.
 */
#include "register_warehouse_picker.h"

#include "w_sel_ckxx.h"

#include "ui/window_classes.h"

namespace pickers {

void registerWarehousePicker(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_sel_ckxx);
}

} // namespace pickers
