/*
 * Makes the three subject window classes known to the window class registry passed in by the
 * caller.
 */
#include "register_subject_windows.h"

#include "w_fykm.h"
#include "w_fykmlr.h"
#include "w_sel_fykm.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerSubjectWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_fykm);
    RT_WINDOW(classes, w_sel_fykm);
    RT_WINDOW(classes, w_fykmlr);
}

} // namespace masterdata
