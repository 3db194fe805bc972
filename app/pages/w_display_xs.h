#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 销售管理 (sales), the frame's first sheet: sales, returns, receipts, exchanges,
// quotations and the sales queries and reports.
class w_display_xs : public NavigationPage {
public:
    w_display_xs();

    static PageDesign pageDesign();
};

} // namespace app
