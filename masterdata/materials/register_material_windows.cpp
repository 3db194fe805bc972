/*
 * Makes the materials windows known to the window classes by name, the four that depend on the
 * current date with a clock passed to their constructors.
 */
#include "register_material_windows.h"

#include "w_kcbb.h"
#include "w_kcbb_flhz.h"
#include "w_yldj.h"
#include "w_ylck.h"
#include "w_ylkc.h"
#include "w_ylfl.h"
#include "w_ylxx.h"
#include "w_ylxxlr.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace masterdata {

void registerMaterialWindows(rt::WindowClasses& classes)
{
    // The ordinary start uses the system clock; the overload lets a caller supply another.
    registerMaterialWindows(classes, rt::SystemClock::instance());
}

void registerMaterialWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    RT_WINDOW(classes, w_ylfl);
    RT_WINDOW(classes, w_ylck);
    RT_WINDOW(classes, w_ylxx);
    RT_WINDOW(classes, w_ylxxlr);
    // The factories hold the clock by reference and use it whenever a window is created, so it
    // must outlive the registrations in classes.
    classes.add(QStringLiteral("w_kcbb"), [&clock] { return std::make_unique<w_kcbb>(clock); });
    classes.add(QStringLiteral("w_kcbb_flhz"), [&clock] { return std::make_unique<w_kcbb_flhz>(clock); });
    classes.add(QStringLiteral("w_yldj"), [&clock] { return std::make_unique<w_yldj>(clock); });
    classes.add(QStringLiteral("w_ylkc"), [&clock] { return std::make_unique<w_ylkc>(clock); });
}

} // namespace masterdata
