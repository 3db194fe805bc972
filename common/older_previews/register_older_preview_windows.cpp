/*
 * Makes the two concrete preview windows known to the given registry; their base OlderPreview is
 * left out.
 */
#include "register_older_preview_windows.h"

#include "older_preview.h"

#include "ui/window_classes.h"

namespace common {

void registerOlderPreviewWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_comm_preview);
    RT_WINDOW(classes, w_xstz_preview);
}

} // namespace common
