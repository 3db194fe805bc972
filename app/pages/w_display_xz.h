#pragma once

#include "navigation_page.h"

namespace app {

// The navigation page of 系统管理 (system): own password, about box, rights, backup and the company record; its
// list shows blank entries only.
class w_display_xz : public NavigationPage {
public:
    w_display_xz();

    static PageDesign pageDesign();
};

} // namespace app
