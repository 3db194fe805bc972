#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 维修管理 (repairs): repair entry and query and the handset exchange; its list is empty.
class w_display_wx : public NavigationPage {
public:
    w_display_wx();

    static PageDesign pageDesign();
};

} // namespace app
