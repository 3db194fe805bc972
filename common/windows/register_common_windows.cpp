/*
 * Enters the five shared windows into the class table it is given; a further window needs its
 * header and a line here.
 */
#include "register_common_windows.h"

#include "w_about.h"
#include "w_message.h"
#include "w_wait.h"
#include "w_welc.h"
#include "w_welc1.h"

#include "ui/window_classes.h"

namespace common {

void registerCommonWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_welc1);
    RT_WINDOW(classes, w_welc);
    RT_WINDOW(classes, w_about);
    RT_WINDOW(classes, w_wait);
    RT_WINDOW(classes, w_message);
}

} // namespace common
