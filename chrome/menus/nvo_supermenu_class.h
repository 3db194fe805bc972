#pragma once

#include "menu_item_structs.h"
#include "ust_menuinfo.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QColor;
class QMenu;
class QWidget;

namespace rt {
class MenuBarView;
class Window;
} // namespace rt

namespace chrome {

class SuperMenuStyle;

// The owner-drawn menu service of a frame: after of_registerwindow it keeps a table of every
// item of the frame's menu and draws the items of the drop-downs itself, in one of five
// styles. The drop-downs get a style (SuperMenuStyle) that asks the service for each item's
// size (of_measureitem) and hands it each item to paint (of_drawitem); the menu bar and the
// separators keep the look of the application's style.
//
// The frame holds one instance for its whole life. The table follows no later change of the
// menu's items or captions; the shown drop-downs may be rebuilt by their view, and the service
// then draws the rebuilt ones again from the same rows.
class nvo_supermenu_class : public QObject {
    Q_OBJECT

public:
    static constexpr int style_normal = 1;
    static constexpr int style_office2k = 2;
    static constexpr int style_style3 = 3;
    static constexpr int style_gradient = 4;
    static constexpr int style_officexp = 5;

    // The name of the property that marks an action as drawn by a service; its value is
    // the item's id in the table.
    static constexpr char kItemIdProperty[] = "ownerDrawnItemId";

    nvo_supermenu_class();
    ~nvo_supermenu_class() override;

    // Read at every draw; a value outside 1..5 draws no selected item.
    int menustyle = style_normal;

    // Takes over the drawing of `aw_win`'s menu (shown by an rt::MenuBarView). A window
    // without such a menu registers nothing.
    void of_registerwindow(rt::Window* aw_win);
    // Attaches the icon file `as_icon` to one row: by the item's name when `as_type` is
    // "BYID" or "ID" (any case), else by its registered caption, compared exactly.
    void of_setmenuicon(const QString& as_type, const QString& as_itemname, const QString& as_icon);

    // Answers the size of one item: the incoming height plus 6 (10 on the plain family of
    // systems), the caption's width in the menu font plus 25; height 0 for a hidden item.
    // An id without a row leaves the structure as it came.
    void of_measureitem(MeasureItemStruct& measureitemstruct);
    // Paints one item in the style `menustyle` names.
    void of_drawitem(const DrawItemStruct& drawitemstruct);

    // The fill of the selected item in style 4: column c gets from + c × (to − from) / right
    // per channel, counted from column 0 of the painter, for the columns left..right and the
    // rows top..bottom-1. Nothing is drawn while `rect.right` is not above 0.
    static void of_fillwithgradient(QPainter& hdc, ItemRect rect, const QColor& colorfrom,
                                    const QColor& colorto);
    // The outline and tint of style 5: the outline on the columns left and right and the rows
    // top and bottom (all included), the tint inside it.
    static void of_xprect(QPainter& hdc, ItemRect rect);

    QFont of_getmenufont();

    int rowCount() const { return int(ist_menuinfo.size()); }
    // Row `row`, counted from 1 as the lookups answer.
    const ust_menuinfo& row(int row) const { return ist_menuinfo.at(std::size_t(row - 1)); }

    // Lookups answer the first row that matches, counted from 1, or 0.
    int of_find_byid(quint32 al_itemid) const;
    int of_find_byname(const QString& as_itemname) const;
    int of_find_bymenuid(const QString& as_itemname) const;

private:
    void of_registermenu(rt::MenuItem& am_menu, int ai_level);
    int of_add(quint32 al_itemid, const QString& as_text, rt::MenuItem* am_menu);
    void of_drawtext(QPainter& hdc, const QString& as_text, ItemRect ast_rect, bool ab_enabled,
                     const QPalette& palette) const;
    void drawSelected(const DrawItemStruct& item, const ust_menuinfo& row, ItemRect textRect) const;

    // Marks the actions of the owner-drawn rows and gives their drop-downs the service's style.
    void applyToView();
    void attach(QMenu* menu);
    void scheduleApply();

    std::vector<ust_menuinfo> ist_menuinfo;
    // Substitute ids are counted up from here, above every runtime id of a menu item.
    quint32 ii_num = quint32(rt::MenuItem::kFirstForeignId) - 1;
    QPointer<rt::Window> lw_win;
    QPointer<rt::MenuBarView> m_view;
    QPointer<QWidget> m_fontSource;
    std::optional<QFont> il_menufont;
    std::unique_ptr<SuperMenuStyle> m_style;
    QList<QPointer<QMenu>> m_menus;
    bool m_applyPending = false;
};

} // namespace chrome
