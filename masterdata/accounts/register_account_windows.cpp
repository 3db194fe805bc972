#include "register_account_windows.h"

#include "w_yhzh.h"
#include "w_yhzhlr.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerAccountWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_yhzh);
    RT_WINDOW(classes, w_yhzhlr);
}

} // namespace masterdata
