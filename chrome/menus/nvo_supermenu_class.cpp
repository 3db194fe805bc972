/*
 * Gives the drop-down menus of a window their own style and keeps the data for drawing them.
 * of_registerwindow() copies the menu tree into the flat table ist_menuinfo, and applyToView()
 * then marks the actions with their table ids and sets the style on the menus that hold them.
 * of_measureitem() finds its row through such an id. Icons can be set only after registration,
 * since of_setmenuicon() needs the row. When a styled menu is destroyed, a delayed applyToView()
 * styles its successor.
 */
#include "nvo_supermenu_class.h"

#include "menu_caption_text.h"
#include "menu_icon_file.h"
#include "supermenu_style.h"

#include "ui/menu_bar_view.h"
#include "ui/window.h"
#include "widgets/os_environment.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace chrome {

nvo_supermenu_class::nvo_supermenu_class() : m_style(std::make_unique<SuperMenuStyle>(*this)) {}

nvo_supermenu_class::~nvo_supermenu_class()
{
    // The drop-downs may outlive the service; they must not keep a style that goes with it.
    for (const QPointer<QMenu>& menu : std::as_const(m_menus))
        if (menu && menu->style() == m_style.get())
            menu->setStyle(nullptr);
}

void nvo_supermenu_class::of_registerwindow(rt::Window* aw_win)
{
    lw_win = aw_win;
    if (!aw_win || !aw_win->menuBar())
        return;
    auto* view = aw_win->menuBar()->findChild<rt::MenuBarView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view || !view->root())
        return;
    m_view = view;
    m_fontSource = aw_win->widget();
    of_registermenu(*view->root(), 0);
    applyToView();
}

void nvo_supermenu_class::of_registermenu(rt::MenuItem& am_menu, int ai_level)
{
    for (rt::MenuItem* item : am_menu.items()) {
        // An id already in the table is replaced by the next number of ii_num, because
        // of_find_byid() stops at the first match and would never reach the second row.
        quint32 id = quint32(item->id());
        if (of_find_byid(id) > 0)
            id = ++ii_num;
        const int added = of_add(id, item->text(), item);
        // of_add() returns a row number counted from 1. Items of the bar itself (level 0) and
        // separators are registered but not drawn by the service. The row is written before the
        // recursion, which may move the vector's storage.
        ist_menuinfo[std::size_t(added - 1)].ownerdrawn = ai_level != 0 && item->text() != QLatin1String("-");
        of_registermenu(*item, ai_level + 1);
    }
}

int nvo_supermenu_class::of_add(quint32 al_itemid, const QString& as_text, rt::MenuItem* am_menu)
{
    ust_menuinfo row;
    row.itemid = al_itemid;
    row.itemname = as_text;
    row.menupt = am_menu;
    ist_menuinfo.push_back(std::move(row));
    return int(ist_menuinfo.size());
}

// Rows count from 1, so that 0 can mean not found; callers subtract 1 to index the table.
int nvo_supermenu_class::of_find_byid(quint32 al_itemid) const
{
    for (std::size_t i = 0; i < ist_menuinfo.size(); ++i)
        if (ist_menuinfo[i].itemid == al_itemid)
            return int(i + 1);
    return 0;
}

// Compares the whole caption, letter case, "&" and shortcut part included; the first of several
// equal captions wins.
int nvo_supermenu_class::of_find_byname(const QString& as_itemname) const
{
    for (std::size_t i = 0; i < ist_menuinfo.size(); ++i)
        if (ist_menuinfo[i].itemname == as_itemname)
            return int(i + 1);
    return 0;
}

int nvo_supermenu_class::of_find_bymenuid(const QString& as_itemname) const
{
    // Item names are identifiers of the menu, which never tell letter case apart.
    for (std::size_t i = 0; i < ist_menuinfo.size(); ++i) {
        const rt::MenuItem* item = ist_menuinfo[i].menupt;
        if (item && item->name().compare(as_itemname, Qt::CaseInsensitive) == 0)
            return int(i + 1);
    }
    return 0;
}

void nvo_supermenu_class::of_setmenuicon(const QString& as_type, const QString& as_itemname,
                                         const QString& as_icon)
{
    const QString type = as_type.toUpper();
    // "ById" or "id" searches by the item's name() and not by its number; other types, the empty
    // one included, search by caption.
    const int found = type == QLatin1String("BYID") || type == QLatin1String("ID")
                          ? of_find_bymenuid(as_itemname)
                          : of_find_byname(as_itemname);
    if (found == 0)
        return;
    ust_menuinfo& row = ist_menuinfo[std::size_t(found - 1)];
    row.icon = as_icon;
    // A row that has its picture keeps it; after a failed load hicon is still null, so a later
    // call tries again.
    if (!row.hicon.isNull())
        return;
    row.hicon = loadMenuIcon(as_icon);
}

QFont nvo_supermenu_class::of_getmenufont()
{
    // Read on first use and then kept, so a later font change of the window does not reach the
    // menus. Without a source widget Qt's default font is taken.
    if (!il_menufont)
        il_menufont = m_fontSource ? m_fontSource->font() : QFont();
    return *il_menufont;
}

void nvo_supermenu_class::of_measureitem(MeasureItemStruct& measureitemstruct)
{
    const int found = of_find_byid(measureitemstruct.itemid);
    if (found == 0)
        return;
    const ust_menuinfo& row = ist_menuinfo[std::size_t(found - 1)];
    // A hidden item gives up its height; the proposed width stays.
    if (row.menupt && !row.menupt->isVisible()) {
        measureitemstruct.itemheight = 0;
        return;
    }
    // The height is added to the proposal but the width replaces it: a proposed height of 18
    // becomes 28 on Plain and 24 elsewhere, and a text 60 wide gives 85.
    measureitemstruct.itemheight += rt::widgets::osFamily() == rt::widgets::OsFamily::Plain ? 10 : 6;
    const QFontMetrics metrics(of_getmenufont());
    const QSize text = metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, menuCaptionText(row.itemname));
    measureitemstruct.itemwidth = text.width() + 25;
}

void nvo_supermenu_class::applyToView()
{
    // Cleared before the test of the view, so that a pass that ends early does not block later
    // ones.
    m_applyPending = false;
    if (!m_view)
        return;
    for (const ust_menuinfo& row : ist_menuinfo) {
        if (!row.ownerdrawn || !row.menupt)
            continue;
        // Carries the id of the table row, which differs from the item's own id() where that was
        // taken.
        if (QAction* action = m_view->action(row.menupt))
            action->setProperty(kItemIdProperty, row.itemid);
        // The style belongs on the menu that contains the item, hence the parent.
        if (QMenu* menu = m_view->menu(row.menupt->parentItem()))
            attach(menu);
    }
}

void nvo_supermenu_class::attach(QMenu* menu)
{
    // applyToView() comes here once per item; this test keeps a menu from being listed and
    // connected again for each of its items.
    if (menu->style() == m_style.get())
        return;
    // setStyle() takes no ownership, so the style still belongs to m_style.
    menu->setStyle(m_style.get());
    m_menus << QPointer<QMenu>(menu);
    // The view builds its drop-downs anew when items are added: draw the new ones too.
    connect(menu, &QObject::destroyed, this, &nvo_supermenu_class::scheduleApply);
}

void nvo_supermenu_class::scheduleApply()
{
    // Pointers to destroyed menus have turned null by now and are swept out.
    m_menus.removeAll(QPointer<QMenu>());
    if (m_applyPending)
        return;
    m_applyPending = true;
    // Waits for the event loop, so the menus destroyed in one rebuild cause a single pass, after
    // the rebuild has finished.
    QTimer::singleShot(0, this, &nvo_supermenu_class::applyToView);
}

} // namespace chrome
