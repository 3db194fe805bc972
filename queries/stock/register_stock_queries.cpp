/*
 * Enters both stock windows in the window classes; one header brings them in.
 */
#include "register_stock_queries.h"

#include "w_cx_cpkc.h"

#include "ui/window_classes.h"

namespace queries {

void registerStockQueries(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_cx_cpkc);
    RT_WINDOW(classes, w_cx_cpkc_sl);
}

} // namespace queries
