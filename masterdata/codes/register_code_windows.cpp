/*
 * Enters the popup code-table window and the modal one derived from it in the caller's registry.
 */
#include "register_code_windows.h"

#include "w_brelundsz.h"
#include "w_brelundsz_sel.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerCodeWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_brelundsz);
    RT_WINDOW(classes, w_brelundsz_sel);
}

} // namespace masterdata
