/*
 * Enters the three personnel windows into the window classes, from which they are opened by name.
 */
#include "register_personnel_windows.h"

#include "w_fzxxsz.h"
#include "w_rsgl_lr.h"
#include "w_rsgl_lr_temp.h"

#include "ui/window_classes.h"

namespace legacy {

void registerPersonnelWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_fzxxsz);
    RT_WINDOW(classes, w_rsgl_lr);
    RT_WINDOW(classes, w_rsgl_lr_temp);
}

} // namespace legacy
