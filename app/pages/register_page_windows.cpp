/*
 * Enters the page classes in the given WindowClasses and collects the windows they lead to. Each
 * function names the eight pages itself, so a new page belongs in both.
 */
#include "register_page_windows.h"

#include "w_display_c.h"
#include "w_display_cw.h"
#include "w_display_j.h"
#include "w_display_jh.h"
#include "w_display_kc.h"
#include "w_display_wx.h"
#include "w_display_xs.h"
#include "w_display_xz.h"

#include "ui/window_classes.h"

namespace app {

void registerPageWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_display_j);
    RT_WINDOW(classes, w_display_c);
    RT_WINDOW(classes, w_display_jh);
    RT_WINDOW(classes, w_display_xs);
    RT_WINDOW(classes, w_display_wx);
    RT_WINDOW(classes, w_display_kc);
    RT_WINDOW(classes, w_display_cw);
    RT_WINDOW(classes, w_display_xz);
}

QStringList pageTargetWindows()
{
    QStringList windows;
    // The designs come from static functions, so no page is built. Duplicates keep their first
    // place: w_fkd stands with w_display_jh, although w_display_cw names it too.
    for (const PageDesign& design :
         {w_display_j::pageDesign(), w_display_c::pageDesign(), w_display_jh::pageDesign(),
          w_display_xs::pageDesign(), w_display_wx::pageDesign(), w_display_kc::pageDesign(),
          w_display_cw::pageDesign(), w_display_xz::pageDesign()})
        for (const QString& window : design.targetWindows())
            if (!windows.contains(window))
                windows << window;
    return windows;
}

} // namespace app
