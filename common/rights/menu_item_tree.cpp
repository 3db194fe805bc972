/*
 * Wraps a window menu in a parallel tree of adapters that forward names and states to the real
 * items.
 */
#include "menu_item_tree.h"

#include "ui/menu_item.h"

namespace common {

MenuItemTree::MenuItemTree(rt::MenuItem& item) : m_item(item)
{
    // Each child's constructor wraps its own children, so the whole depth is built here; m_item is
    // a reference, so the menu must outlive the tree.
    for (rt::MenuItem* child : item.items())
        m_items.push_back(std::make_unique<MenuItemTree>(*child));
}

MenuItemTree::~MenuItemTree() = default;

QString MenuItemTree::name() const
{
    return m_item.name();
}

int MenuItemTree::itemCount() const
{
    return static_cast<int>(m_items.size());
}

MenuTreeItem& MenuItemTree::item(int index)
{
    // A negative index becomes a huge size_t, so at() throws for it as for one past the end.
    return *m_items.at(static_cast<size_t>(index));
}

void MenuItemTree::setEnabled(bool enabled)
{
    m_item.setEnabled(enabled);
}

void MenuItemTree::setVisible(bool visible)
{
    m_item.setVisible(visible);
}

} // namespace common
