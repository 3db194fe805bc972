#pragma once

#include "drawn_line.h"
#include "toolbar_record.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace rt {
class MenuItem;
class Window;
} // namespace rt

namespace chrome {

class uo_toolbar_button;
class uo_toolbar_menuseperator;
class uo_toolbar_space;

// The frame's tool bar, built from the frame's menu: one button (uo_toolbar_button) for every
// top-level item with a tool-bar picture (toolbarItemName, shown only when toolbarItemVisible)
// and every second-level item with a picture in its tag, and an etched gap (uo_toolbar_space)
// before every item whose toolbarItemSpace is above 0, in one row in menu order.
//
// The buttons and gaps are not children of the bar: they are opened on the client area of the
// window that holds it, at positions over the bar's area, and stand in front of it; the window
// destroys them when it closes. The bar draws only its grip and its etched edge lines.
//
// The frame uses it so (all sizes layout units):
//     open:    of_setalign("Bottom"); of_readmenu(menu); of_draw();
//     resize:  width = frame width - 20; of_resize(); the sheet area starts at the bar's height.
class uo_toolbar : public QWidget {
    Q_OBJECT

public:
    explicit uo_toolbar(QWidget* parent = nullptr);
    ~uo_toolbar() override;

    // Finds the window and takes its background colour; runs on creation and whenever the bar
    // is put on another parent.
    void constructor();

    // Builds the buttons and gaps from `am_menu` (the menu bar: its items are the drop-downs).
    // Called once: a second call appends a second set.
    void of_readmenu(rt::MenuItem* am_menu);
    void of_getparentwin();
    void of_setalign(const QString& as_align);
    void of_setsize();
    void of_setposition();
    void of_draw();
    void of_showbottom();
    void of_minwidth();
    void of_hidebottom();
    void of_setbuttonsize(int ai_size);
    // Positions count from 1.
    void of_setenabled(int ai_index, bool ab_enabled);
    void of_setenabled(rt::MenuItem* am_menu, bool ab_enabled);
    void of_resize();

    qint64 backcolor() const { return m_backcolor; }
    void setBackColor(qint64 color);
    // The bar's own visible flag, whatever its parents show.
    bool visibleProperty() const;

    // The bar's settings record, through which the tool-bar text service adjusts it.
    ToolbarRecord& record() { return m_record; }
    // The font of every button's caption.
    void setCaptionFont(const QString& face, int points);
    // Hiding the texts lays the buttons out as pictures alone; showing them again restores the
    // caption place the bar had.
    void showButtonTexts(bool show);

    QString textalign = QStringLiteral("Right");
    int picture_size = 32;
    std::vector<QPointer<uo_toolbar_button>> iuo_buttons;
    std::vector<QPointer<uo_toolbar_space>> iuo_spaces;
    QPointer<rt::Window> iw_parent;
    qint32 buttonheight = 0;
    qint32 minwidth = 0;
    qint32 il_space = 3;

    uo_toolbar_menuseperator* uo_topline;
    uo_toolbar_menuseperator* uo_bottomline;
    DrawnLine ln_4;
    DrawnLine ln_1;
    DrawnLine ln_2;
    DrawnLine ln_3;
    DrawnLine ln_5;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buttonHost() const;
    // Each is false when there is no window to open the control on (of_readmenu stops).
    bool makeSpace(rt::MenuItem& item, int& nextX, uo_toolbar_space*& gap);
    bool makeButton(rt::MenuItem& item, const QString& picture, uo_toolbar_space* gap,
                    int offsetY, int& nextX, int& tallest);
    // The least width and the height for the buttons, with the bottom line where it shows.
    void fitToButtons();
    void setGripEnds(int endY);

    qint64 m_backcolor = 134217742;
    ToolbarRecord m_record{this};
    QString m_alignWithTexts;
};

} // namespace chrome
