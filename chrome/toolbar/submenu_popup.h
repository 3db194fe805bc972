#pragma once

#include <QPoint>

class QMenu;
class QWidget;

namespace rt {
class MenuItem;
}

namespace chrome {

// A pop-up menu of the items of `item`, in display order: separators, drop-downs for items
// with items, enabled, shown and checked as the items are. Choosing an entry runs its item's
// action. The caller owns the menu.
QMenu* buildItemPopup(rt::MenuItem& item, QWidget* parent);

// Pops the items of `item` up at `globalPosition` and returns once the pop-up has closed.
void popUpItems(rt::MenuItem& item, QWidget* parent, const QPoint& globalPosition);

} // namespace chrome
