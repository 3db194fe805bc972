#pragma once

#include "ui/menu_item.h"

namespace chrome {

// A data-entry menu that no window carries: 数据录入 with two entries that carry tool-bar
// pictures, captions and tooltips, the second disabled. None has an action.
class m_main1 : public rt::MenuItem {
    Q_OBJECT

public:
    m_main1();
};

} // namespace chrome
