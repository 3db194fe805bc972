/*
 * Enters the company window w_gsxx in the caller's window class registry.
 */
#include "register_company_windows.h"

#include "w_gsxx.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerCompanyWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_gsxx);
}

} // namespace masterdata
