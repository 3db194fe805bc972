/*
 * Enters the document preview in the window classes handed in.
 */
#include "register_preview_dj_windows.h"

#include "w_preview_dj.h"

#include "ui/window_classes.h"

namespace common {

void registerPreviewDjWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_preview_dj);
}

} // namespace common
