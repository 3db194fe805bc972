/*
 * Copies a menu item's subtree into a QMenu by recursion, then hands it to the caller or runs it
 * until it closes. Texts and states are read once while building, so later changes to the items do
 * not reach an existing pop-up.
 */
#include "submenu_popup.h"

#include "ui/menu_item.h"

#include <QMenu>
#include <QPointer>

#include <memory>

namespace chrome {
namespace {

void fill(QMenu& menu, rt::MenuItem& item)
{
    for (rt::MenuItem* child : item.items()) {
        if (child->isSeparator()) {
            menu.addSeparator()->setVisible(child->isVisible());
            continue;
        }
        QAction* action = nullptr;
        if (child->itemCount() > 0) {
            QMenu* sub = menu.addMenu(child->text());
            fill(*sub, *child);
            action = sub->menuAction();
        } else {
            action = menu.addAction(child->text());
            // The item may be destroyed while the pop-up lives, so the handler holds a QPointer
            // and does nothing once it is null.
            QPointer<rt::MenuItem> target(child);
            QObject::connect(action, &QAction::triggered, &menu, [target] {
                if (target)
                    target->triggerClicked();
            });
        }
        action->setObjectName(child->name());
        action->setEnabled(child->isEnabled());
        action->setVisible(child->isVisible());
        // Only checked items become checkable. This must come before setChecked, which Qt ignores
        // on an action that is not checkable.
        action->setCheckable(child->isChecked());
        action->setChecked(child->isChecked());
    }
}

} // namespace

QMenu* buildItemPopup(rt::MenuItem& item, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(item.name());
    menu->setSeparatorsCollapsible(false);   // drawn as the menu bar draws them: every one given
    fill(*menu, item);
    return menu;
}

void popUpItems(rt::MenuItem& item, QWidget* parent, const QPoint& globalPosition)
{
    std::unique_ptr<QMenu> menu(buildItemPopup(item, parent));
    // exec runs its own event loop, in which the parent can be destroyed and take the menu with
    // it. The guard is then null, and release stops the unique_ptr from deleting the menu a second
    // time.
    QPointer<QMenu> guard(menu.get());
    menu->exec(globalPosition);
    if (!guard)
        menu.release();
}

} // namespace chrome
