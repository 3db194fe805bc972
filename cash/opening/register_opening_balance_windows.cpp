/*
 * Registers three list windows and their three entry dialogs with the given WindowClasses; a
 * further window needs both its include and its RT_WINDOW line.
 */
#include "register_opening_balance_windows.h"

#include "w_addqccpkc.h"
#include "w_qccpkc.h"
#include "w_qcyhzh.h"
#include "w_qcyhzhlr.h"
#include "w_qcysk.h"
#include "w_qcysklr.h"

#include "ui/window_classes.h"

namespace cash {

void registerOpeningBalanceWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_qcysk);
    RT_WINDOW(classes, w_qcysklr);
    RT_WINDOW(classes, w_qcyhzh);
    RT_WINDOW(classes, w_qcyhzhlr);
    RT_WINDOW(classes, w_qccpkc);
    RT_WINDOW(classes, w_addqccpkc);
}

} // namespace cash
