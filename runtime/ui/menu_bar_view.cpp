/*
 * Builds Qt actions and drop-downs from a MenuItem tree and refreshes them from the items'
 * signals. rebuild() clears the old state and walks the tree through makeAction() and fill();
 * makeAction() enters each item in the lookup tables, watches it and applies its state. From then
 * on a changed signal updates one action, while itemsChanged queues a whole rebuild.
 */
#include "menu_bar_view.h"

#include "menu_item.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rt {

MenuBarView::MenuBarView(MenuItem* root, QMenuBar* bar) : QObject(bar), m_root(root), m_bar(bar)
{
    rebuild();
}

MenuBarView::~MenuBarView()
{
    // The triggered connections have the item, not this view, as their context, so they would
    // outlast the view and let actions left on the bar go on selecting items.
    for (const auto& connection : m_connections)
        disconnect(connection);
}

QAction* MenuBarView::action(const MenuItem* item) const
{
    return m_actions.value(item);
}

QMenu* MenuBarView::menu(const MenuItem* item) const
{
    return m_menus.value(item);
}

void MenuBarView::rebuild()
{
    for (const auto& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_actions.clear();
    // A submenu is a child of the menu above it and may already have gone with it; its QPointer is
    // null by then, and deleting null does nothing.
    for (const auto& menu : std::as_const(m_menus))
        delete menu.data();
    m_menus.clear();
    if (!m_bar)
        return;
    m_bar->clear();
    if (!m_root)
        return;
    // The root gets no action of its own; it is watched for changes to its list of drop-downs.
    watch(m_root);
    for (MenuItem* top : m_root->items()) {
        QAction* action = makeAction(top, m_bar);
        m_bar->addAction(action);
        if (QMenu* dropDown = m_menus.value(top))
            fill(dropDown, top);
    }
}

void MenuBarView::fill(QMenu* menu, MenuItem* item)
{
    for (MenuItem* child : item->items()) {
        QAction* action = makeAction(child, menu);
        menu->addAction(action);
        if (QMenu* sub = m_menus.value(child))
            fill(sub, child);
    }
}

QAction* MenuBarView::makeAction(MenuItem* item, QWidget* owner)
{
    QAction* action = nullptr;
    if (item->itemCount() > 0) {
        auto* dropDown = new QMenu(owner);
        dropDown->setObjectName(item->name());
        // Every separator the definition gives is drawn, a first, a last or a doubled one too.
        dropDown->setSeparatorsCollapsible(false);
        m_menus.insert(item, dropDown);
        action = dropDown->menuAction();
    } else {
        action = new QAction(owner);
        action->setShortcutContext(Qt::WindowShortcut);
        // With the item as context the connection ends when the item is destroyed, so the captured
        // pointer is not used after that.
        m_connections << connect(action, &QAction::triggered, item, [item] { item->select(); });
    }
    action->setObjectName(item->name());
    m_actions.insert(item, action);
    watch(item);
    // apply() finds the action through m_actions, so this must follow the insert above.
    apply(item);
    return action;
}

void MenuBarView::watch(MenuItem* item)
{
    m_connections << connect(item, &MenuItem::changed, this, [this](MenuItem* changed) { apply(changed); });
    // Menus are built before they are shown, so a change of items is rare: build anew, once
    // for all the changes made before control returns to the event loop.
    m_connections << connect(item, &MenuItem::itemsChanged, this, [this] {
        if (m_rebuildQueued)
            return;
        m_rebuildQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_rebuildQueued = false;
            rebuild();
        }, Qt::QueuedConnection);
    });
}

void MenuBarView::apply(MenuItem* item)
{
    QAction* action = m_actions.value(item);
    if (!action)
        return;
    action->setSeparator(item->isSeparator());
    action->setText(item->text());
    if (QMenu* dropDown = m_menus.value(item))
        dropDown->setTitle(item->text());
    action->setEnabled(item->isEnabled());
    action->setVisible(item->isVisible());
    // Once checked, an item's action stays checkable. This precedes setChecked because an action
    // that is not checkable does not show as checked.
    action->setCheckable(item->isChecked() || action->isCheckable());
    action->setChecked(item->isChecked());
    if (!m_menus.contains(item))
        action->setShortcut(shortcutKeySequence(item->shortcut()));
}

} // namespace rt
