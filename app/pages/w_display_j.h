#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 基础信息 (master data): partners, staff, categories, products, warehouses, accounts and
// expense subjects; the code tables, places of origin and departments in its list.
class w_display_j : public NavigationPage {
public:
    w_display_j();

    static PageDesign pageDesign();
};

} // namespace app
