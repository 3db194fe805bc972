#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 库存管理 (stock): material issue, other stock-in, transfer, stock count and the stock
// queries and reports.
class w_display_kc : public NavigationPage {
public:
    w_display_kc();

    static PageDesign pageDesign();
};

} // namespace app
