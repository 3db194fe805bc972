#pragma once

#include <QAction>
#include <QHash>
#include <QObject>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace rt {

class MenuItem;

// Shows a menu tree (menu_item.h) as a Qt menu bar and keeps the two in step: every item
// becomes a QAction named like the item (a drop-down for an item with items, a separator for
// "-"), and a change of caption or state is applied at once (a change of items once control
// returns to the event loop). Choosing an action or
// pressing its shortcut selects the item (MenuItem::select), so an item under a disabled
// drop-down cannot be chosen. Shortcuts act while the window holding the bar is active.
class MenuBarView : public QObject {
    Q_OBJECT

public:
    // Shows `root`'s items as the drop-downs of `bar`, replacing what the bar held.
    MenuBarView(MenuItem* root, QMenuBar* bar);
    ~MenuBarView() override;

    MenuItem* root() const { return m_root; }
    QMenuBar* bar() const { return m_bar; }
    // The action that shows `item`, or null.
    QAction* action(const MenuItem* item) const;
    // The drop-down of an item that has items, or null.
    QMenu* menu(const MenuItem* item) const;

private:
    void rebuild();
    void fill(QMenu* menu, MenuItem* item);
    QAction* makeAction(MenuItem* item, QWidget* owner);
    void apply(MenuItem* item);
    void watch(MenuItem* item);

    QPointer<MenuItem> m_root;
    QPointer<QMenuBar> m_bar;
    QHash<const MenuItem*, QPointer<QAction>> m_actions;
    QHash<const MenuItem*, QPointer<QMenu>> m_menus;
    QList<QMetaObject::Connection> m_connections;
    bool m_rebuildQueued = false;
};

} // namespace rt
