#include "gf_set_menu_right_loop.h"

#include "menu_tree_item.h"

namespace common {

// Walks the tree depth first and ends at items without children; the items below a disabled one
// are still set by their own names.
void gf_set_menu_right_loop(MenuTreeItem& menu, const QStringList& rights)
{
    for (int index = 0; index < menu.itemCount(); ++index) {
        MenuTreeItem& item = menu.item(index);
        item.setEnabled(rights.contains(item.name()));
        gf_set_menu_right_loop(item, rights);
    }
}

} // namespace common
