#pragma once

#include "drawn_line.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace rt {
class MenuItem;
class Window;
} // namespace rt

namespace chrome {

class ToolbarCaption;
class nvo_tooltips;
class uo_angle;
class uo_toolbar;
class uo_toolbar_icon;

// One button of the frame's tool bar, standing for one menu item: a picture, a caption, a 3-D
// edge of four lines and, for an item with a submenu, a drop-down triangle. It is flat at rest,
// raised under the pointer and sunken while pressed or while a toggle or radio button is on.
// A click runs its menu item's action, or pops the item's submenu up below the button.
//
// The tool bar opens it on the window that holds the bar, sets its variables and runs
// constructor() again; the layout of that second run is the one that stays. Positions and
// sizes are layout units; the positions of the parts are relative to the button.
class uo_toolbar_button : public QWidget {
    Q_OBJECT

public:
    explicit uo_toolbar_button(QWidget* parent = nullptr);
    ~uo_toolbar_button() override;

    // Applies the variables: caption (from the tag when buttontext is empty), triangle, layout,
    // tooltip, picture, flat look, window and enabled state.
    void constructor();

    // The mouse as the button takes it: key-state flags and the pointer in units relative to
    // the button (outside it while the button follows the pointer elsewhere).
    long ue_mousemove(unsigned long flags, int xpos, int ypos);
    long ue_lbuttondown(unsigned long flags, int xpos, int ypos);
    long ue_lbuttonup(unsigned long flags, int xpos, int ypos);
    // The click: runs the menu item, or pops its submenu up.
    void clicked();

    void of_buttontext(const QString& as_text);
    void of_setstyle(const QString& as_style);
    void of_settooltip(const QString& as_tooltip);
    void of_setpicture(const QString& as_picture);
    void of_setpicturesize(int ai_size);
    void of_setalign(const QString& as_align);
    void of_setsize();
    void of_checked();
    void of_drawbutton(const QString& as_type);
    void of_getparentwindow();
    void of_setposition();
    void of_enabled(bool ab_enabled);
    void of_drawdisabled();
    void of_setgroup(int ai_groupid);
    void of_setmenu(rt::MenuItem* am_menu);
    void of_setparent(uo_toolbar* auo_parent);
    rt::MenuItem* of_getmenu() const;
    void of_childmenu(bool ab_enabled);
    void of_enabledmenu(bool ab_enabled);
    void of_setbkcolor(qint64 al_color);

    // The button's own enabled flag, whatever its parents say.
    bool enabledProperty() const;
    qint64 backcolor() const { return m_backcolor; }
    // True when (xpos, ypos) lies on the button: the right edge is outside, the bottom inside.
    bool isInside(int xpos, int ypos) const;
    // The shared tooltip service of all buttons.
    static nvo_tooltips& inv_tooltips();

    QString class_name = QStringLiteral("uo_toolbar_button");
    QString buttontext;
    QString buttontype = QStringLiteral("Normal");
    QString tooltip;
    QString picture_name;
    int picture_size = 16;
    QString textalign = QStringLiteral("Right");
    int radiogroup = 0;
    bool checked = false;
    // The control's tag text: the caption when buttontext is empty.
    QString tag;
    QPointer<rt::Window> iw_parent;
    QPointer<uo_toolbar> iuo_parent;
    bool ib_captured = false;
    bool ib_clicked = false;
    bool childmenu = false;
    bool ib_mousein = false;
    QPointer<rt::MenuItem> im_menuid;
    int ii_charwidth = 28;
    int ii_minwidth = 240;
    int ii_minheight = 110;
    int ii_poffsetx = 0, ii_poffsety = 0;
    int ii_coffsetx = 0, ii_coffsety = 0;
    int ii_toffsetx = 0, ii_toffsety = 0;
    int ii_px = 0, ii_py = 0;
    int ii_cx = 0, ii_cy = 0;
    int ii_tx = 0, ii_ty = 0;

    uo_toolbar_icon* uo_ico;
    uo_angle* uo_triangle;
    DrawnLine ln_bottom;
    DrawnLine ln_top;
    DrawnLine ln_left;
    DrawnLine ln_right;
    ToolbarCaption* st_caption;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void moveParts(bool pressed);
    void popUpSubmenu();

    qint64 m_backcolor = 12632256;
};

} // namespace chrome
