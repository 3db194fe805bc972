#pragma once

#include "ui/menu_item.h"

#include <QPixmap>
#include <QPointer>
#include <QString>

namespace chrome {

// One row of the menu service's item table: an item of the registered window's menu.
struct ust_menuinfo {
    // The id under which the item is drawn: its runtime id, or a substitute when that id was
    // already in the table.
    quint32 itemid = 0;
    // The caption at registration, kept unchanged: "&" markers and the "\t" shortcut included.
    QString itemname;
    // The icon file given to of_setmenuicon; empty until then.
    QString icon;
    QPointer<rt::MenuItem> menupt;
    // The icon loaded from `icon`, 16 x 16; null while none could be loaded.
    QPixmap hicon;
    bool visible = false;
    // True for the items the service draws: those inside drop-downs that are not "-".
    bool ownerdrawn = false;
};

} // namespace chrome
