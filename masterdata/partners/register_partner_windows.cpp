/*
 * Hands the supplier windows and the customer windows to the caller's class table, one RT_WINDOW
 * line with its own include for each.
 */
#include "register_partner_windows.h"

#include "w_gysxx.h"
#include "w_gysxxlr.h"
#include "w_khxx.h"
#include "w_khxxlr.h"
#include "w_khxxlr_sel.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerPartnerWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_gysxx);
    RT_WINDOW(classes, w_gysxxlr);
    RT_WINDOW(classes, w_khxx);
    RT_WINDOW(classes, w_khxxlr);
    RT_WINDOW(classes, w_khxxlr_sel);
}

} // namespace masterdata
