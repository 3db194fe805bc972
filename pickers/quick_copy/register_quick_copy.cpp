/*
 * Adds w_ksfz to the window classes handed in, nothing else.
 */
#include "register_quick_copy.h"

#include "w_ksfz.h"

#include "ui/window_classes.h"

namespace pickers {

void registerQuickCopy(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_ksfz);
}

} // namespace pickers
