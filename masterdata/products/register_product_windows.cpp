/*
 * Makes the product list and both of its entry dialogs known to the window registry passed in.
 */
#include "register_product_windows.h"

#include "w_spxx.h"
#include "w_spxxlr.h"
#include "w_spxxlr_sel.h"

#include "ui/window_classes.h"

namespace masterdata {

void registerProductWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_spxx);
    RT_WINDOW(classes, w_spxxlr);
    RT_WINDOW(classes, w_spxxlr_sel);
}

} // namespace masterdata
