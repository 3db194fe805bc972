#include "register_material_windows.h"

#include "w_ylck.h"
#include "w_ylfl.h"
#include "w_ylxx.h"
#include "w_ylxxlr.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerMaterialWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_ylfl);
    RT_WINDOW(classes, w_ylck);
    RT_WINDOW(classes, w_ylxx);
    RT_WINDOW(classes, w_ylxxlr);
}

} // namespace masterdata
