#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 期初管理 (opening balances): opening stock, receivables and payables, bank balances;
// its list shows blank entries only.
class w_display_c : public NavigationPage {
public:
    w_display_c();

    static PageDesign pageDesign();
};

} // namespace app
