#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 采购管理 (purchasing): purchase receipt, price adjustment, payments and the purchase
// queries and reports.
class w_display_jh : public NavigationPage {
public:
    w_display_jh();

    static PageDesign pageDesign();
};

} // namespace app
