/*
 * Enters the list, entry dialog and read-only view of both record kinds in the registry passed in;
 * another window here needs its own RT_WINDOW line.
 */
#include "register_stock_record_windows.h"

#include "w_addckdb.h"
#include "w_addckdb_v.h"
#include "w_addcktz.h"
#include "w_addcktz_v.h"
#include "w_ckdb.h"
#include "w_cktz.h"

#include "ui/window_classes.h"

namespace documents::stock_records {

void registerStockRecordWindows(rt::WindowClasses& classes)
{
    RT_WINDOW(classes, w_ckdb);
    RT_WINDOW(classes, w_addckdb);
    RT_WINDOW(classes, w_addckdb_v);
    RT_WINDOW(classes, w_cktz);
    RT_WINDOW(classes, w_addcktz);
    RT_WINDOW(classes, w_addcktz_v);
}

} // namespace documents::stock_records
