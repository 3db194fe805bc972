/*
 * Enters the three product category windows in the class registry passed in by the caller.
 */
#include "register_category_windows.h"

#include "w_sel_splbsz.h"
#include "w_splbsz.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerCategoryWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_sel_splbsz);
    RT_WINDOW(classes, w_splbsz);
    RT_WINDOW(classes, w_splbsz_sel);
}

} // namespace masterdata
