#pragma once

namespace rt {
class WindowClasses;
}

namespace queries {

// w_cx_cpkc and w_cx_cpkc_sl.
void registerStockQueries(rt::WindowClasses& classes);

} // namespace queries
