#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::stock_records {

// The transfer records (w_ckdb, w_addckdb, w_addckdb_v) and the stock adjustments (w_cktz,
// w_addcktz, w_addcktz_v).
void registerStockRecordWindows(rt::WindowClasses& classes);

} // namespace documents::stock_records
