#include "register_all_windows.h"

#include "register_app_windows.h"

#include "app/frame/register_frame_windows.h"
#include "app/pages/register_page_windows.h"
#include "common/export/register_export_windows.h"
#include "common/maintenance/register_maintenance_windows.h"
#include "common/windows/register_common_windows.h"

namespace app {

void registerAllWindows(rt::WindowClasses& classes)
{
    registerAppWindows(classes);
    registerFrameWindows(classes);
    registerPageWindows(classes);
    common::registerCommonWindows(classes);
    common::registerMaintenanceWindows(classes);
    common::registerExportWindows(classes);
}

} // namespace app
