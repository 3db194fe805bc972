/*
 * Registers the partner picker so that it can be opened by name.
 */
#include "register_partner_picker_windows.h"

#include "w_sel_khxx.h"

#include "ui/window_classes.h"

namespace pickers {

void registerPartnerPickerWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_sel_khxx);
}

} // namespace pickers
