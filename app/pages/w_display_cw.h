#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 资金管理 (money): other expense and income, payments, receipts and the money reports.
class w_display_cw : public NavigationPage {
public:
    w_display_cw();

    static PageDesign pageDesign();
};

} // namespace app
