#pragma once

#include "ui/menu_item.h"

namespace chrome {

// The menu of the tool-bar test frame w_main2: two drop-downs of entries that do nothing.
// Two entries name runtime pictures for a tool bar, but every entry keeps its tool-bar
// visibility off, so no tool bar shows them.
class m_test : public rt::MenuItem {
    Q_OBJECT

public:
    m_test();
};

} // namespace chrome
