#include "supermenu_style.h"

#include "menu_system_colors.h"
#include "nvo_supermenu_class.h"


#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace chrome {
namespace {

const QStyleOptionMenuItem* drawnItemOption(const QStyleOption* option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || item->menuItemType == QStyleOptionMenuItem::Separator
        || item->menuItemType == QStyleOptionMenuItem::EmptyArea
        || item->menuItemType == QStyleOptionMenuItem::Scroller
        || item->menuItemType == QStyleOptionMenuItem::TearOff)
        return nullptr;
    return item;
}

// While the menu lays itself out the items have no places yet: the action is known by its
// caption, which the option carries with the name of its shortcut after a tab.
const QAction* actionOfCaption(const QMenu* menu, const QString& caption)
{
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        if (caption == text || (!text.contains(QLatin1Char('\t')) && caption.startsWith(text + QLatin1Char('\t'))))
            return action;
    }
    return nullptr;
}

ItemRect itemRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

} // namespace

SuperMenuStyle::SuperMenuStyle(nvo_supermenu_class& service) : m_service(service) {}

quint32 SuperMenuStyle::ownerDrawnId(const QAction* action)
{
    if (!action)
        return 0;
    const QVariant id = action->property(nvo_supermenu_class::kItemIdProperty);
    return id.isValid() ? id.toUInt() : 0;
}

void SuperMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (const auto* separator = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        menu && element == CE_MenuItem && separator && separator->menuItemType == QStyleOptionMenuItem::Separator) {
        // A separator's caption "-" is no label to show beside its line.
        QStyleOptionMenuItem line(*separator);
        line.text.clear();
        QProxyStyle::drawControl(element, &line, painter, widget);
        return;
    }
    const QStyleOptionMenuItem* item = element == CE_MenuItem ? drawnItemOption(option) : nullptr;
    const quint32 id = menu && item ? ownerDrawnId(menu->actionAt(item->rect.center())) : 0;
    if (id == 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    DrawItemStruct drawn;
    drawn.itemid = id;
    drawn.itemstate.selected = item->state.testFlag(State_Selected);
    drawn.itemstate.checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    drawn.itemstate.isDefault = item->menuItemType == QStyleOptionMenuItem::DefaultItem;
    drawn.hdc = painter;
    drawn.rcitem = itemRect(item->rect);
    drawn.palette = &item->palette;
    m_service.of_drawitem(drawn);
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // An item that opens a further drop-down keeps its arrow.
        QStyleOption arrow(*item);
        const int size = item->rect.height() / 2;
        arrow.rect = QRect(item->rect.right() - size - 2, item->rect.top() + (item->rect.height() - size) / 2,
                           size, size);
        QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
    }
}

void SuperMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_PanelMenu && qobject_cast<const QMenu*>(widget)) {
        // Items that draw no background (disabled ones) stand on the menu colour.
        painter->fillRect(option->rect, sysColor(option->palette, color_menu));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int SuperMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The items stand inside a one-pixel frame of the menu.
    if (metric == PM_MenuPanelWidth && qobject_cast<const QMenu*>(widget))
        return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize SuperMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                       const QWidget* widget) const
{
    const QSize proposed = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const QStyleOptionMenuItem* item = type == CT_MenuItem ? drawnItemOption(option) : nullptr;
    const quint32 id = menu && item ? ownerDrawnId(actionOfCaption(menu, item->text)) : 0;
    if (id == 0)
        return proposed;
    // The application style's item height stands for the system's standard one.
    MeasureItemStruct measured{id, proposed.width(), proposed.height()};
    m_service.of_measureitem(measured);
    // As a menu does for its owner-drawn items, room for a check mark is added to the width.
    const int checkMark = measured.itemheight > 0 ? pixelMetric(PM_IndicatorWidth, option, widget) : 0;
    return {measured.itemwidth + checkMark, measured.itemheight};
}

} // namespace chrome
