#pragma once

#include <QStringList>

namespace common {

class MenuTreeItem;

// Enables every item below `menu`, at every depth, whose name is among `rights` (the
// cdqx values of the operator's rights rows) and disables every other one. Each item is
// decided by its own name alone; only Enabled changes.
void gf_set_menu_right_loop(MenuTreeItem& menu, const QStringList& rights);

} // namespace common
