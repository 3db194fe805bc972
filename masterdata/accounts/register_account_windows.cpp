#include "register_account_windows.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerAccountWindows(rt::WindowClasses& classes)
{
    (void)classes;
}

} // namespace masterdata
