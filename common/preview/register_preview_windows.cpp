/*
 * Enters the common preview and the title dialog in the window classes handed in.
 */
#include "register_preview_windows.h"

#include "w_btsz.h"
#include "w_preview.h"

#include "ui/window_classes.h"

namespace common {

void registerPreviewWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_preview);
    RT_WINDOW(classes, w_btsz);
}

} // namespace common
