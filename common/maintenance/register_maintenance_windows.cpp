#include "register_maintenance_windows.h"

#include "w_password.h"
#include "w_right_manager.h"
#include "w_sjbf.h"
#include "w_sjcsh.h"
#include "w_sys_log.h"

#include "ui/window_classes.h"

namespace common {

void registerMaintenanceWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_sys_log);
    RT_WINDOW(classes, w_right_manager);
    RT_WINDOW(classes, w_password);
    RT_WINDOW(classes, w_sjbf);
    RT_WINDOW(classes, w_sjcsh);
}

} // namespace common
