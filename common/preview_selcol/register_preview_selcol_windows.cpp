/*
 * Enters the column-choosing preview in the window classes handed in.
 */
#include "register_preview_selcol_windows.h"

#include "w_preview_selcol.h"

#include "ui/window_classes.h"

namespace common {

void registerPreviewSelcolWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_preview_selcol);
}

} // namespace common
