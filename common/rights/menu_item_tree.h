#pragma once

#include "menu_tree_item.h"

#include <memory>
#include <vector>

namespace rt {
class MenuItem;
}

namespace common {

// A window menu (rt::MenuItem) as the rights see it. The wrappers of the items are made
// when the tree is wrapped; wrap the menu after it is built.
class MenuItemTree : public MenuTreeItem {
public:
    explicit MenuItemTree(rt::MenuItem& item);
    ~MenuItemTree() override;

    QString name() const override;
    int itemCount() const override;
    MenuTreeItem& item(int index) override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

private:
    rt::MenuItem& m_item;
    std::vector<std::unique_ptr<MenuItemTree>> m_items;
};

} // namespace common
