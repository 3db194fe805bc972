#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CheckBox;
class CommandButton;
class GroupBox;
class RadioButton;
class SplitBar;
class StaticText;
}

namespace pickers {

// What one category-tree picker gives: its place of every control, its captions and the few
// ways its handling differs. Everything else is the shape's.
struct CategoryTreePickerLook {
    struct Label {
        QString caption;
        rt::UnitRect rect;
    };
    int width = 0;
    int height = 0;
    // The labels of sle_1 … sle_5, in box order.
    Label labels[5];
    rt::UnitRect boxes[5];
    bool firstLabelBold = false;
    rt::UnitRect hint, st_8, tv_1, st_7, dw_1, gb_1, dw_2;
    rt::UnitRect cb_3, cb_4, cb_5, cb_2, cb_1, cbx_1;
    QString gb_1Caption;
    // True: the hint line is drawn in the active title's colour; false: in the window text's.
    bool hintInTitleColour = false;
    // True: "只显示选择的商品" is drawn in the active title's colour.
    bool cbx_1InTitleColour = false;
    // False: cb_3 reads "增加" and stays hidden, products cannot be added here.
    bool canAddProducts = true;
    // True: the search boxes are set in the captions' 9-point Arial; false: they keep the
    // type-ahead box's own 8-point MS Sans Serif.
    bool boxesInArial = true;
    // True: the focus starts in the list, Enter there chooses as a double-click does and Enter
    // in a box moves the focus there; false: it starts in sle_1 and Enter in the list moves on
    // as Tab. Enter in a box always chooses, through the default button.
    bool listTakesEnter = false;
    // Openers that take no lines but read the chosen product's code back as a string: for
    // them "确定[&Y]" hands back the current product and "确定" the first ticked one ("-1"
    // when none is ticked), and nothing is written anywhere.
    QStringList codeReaders;
    // False: no category tree, split bar or its caption; the list stands alone (the inventory
    // pickers of the stock-in and the material issue).
    bool hasTree = true;
    int treeTabOrder = 110;
    // The Tab order of the other controls; 0 keeps a control out of the chain.
    struct TabOrders {
        int boxes[5] = {10, 20, 30, 40, 50};
        int cb_3 = 60, cb_4 = 70, cbx_1 = 80, cb_5 = 90, cb_2 = 100, dw_1 = 120, dw_2 = 130;
    } tabs;
    // Non-empty: the hidden radio buttons rb_1 … rb_5 that rebind sle_1 to the model, the
    // name, the code, the product's mnemonic or the maker's name; rb_5 reads this caption.
    QString rb_5Caption;
    rt::UnitRect radios[5];
    bool captionsRightAligned = false;
    int hintPoints = 0;   // the hint's Arial size; 0 keeps the label's own font
    // True: a text in the opening string parameter, trimmed, keeps only the products whose name
    // holds it (its % and _ stay wildcards).
    bool opensWithNameFilter = false;
    // For openers whose lines take a product once: the notice naming (as %1) the products left
    // out because a line already holds them.
    QString alreadyOnLines;
    // True: the tree's caption st_8 stands right-aligned.
    bool treeCaptionRightAligned = false;
};

// The category-tree product picker "商品选择": the major categories on the left (tv_1, where the
// look has a tree), every
// product with a tick column on the right (dw_1), five type-ahead boxes above, the current
// product's stock per warehouse below (dw_2), and a split bar between tree and list. The tree,
// the boxes and "只显示选择的商品" each set the list's one filter, replacing the one before.
// "确定" hands the ticked rows the list shows, in list order, to the transfer of the window
// that opened the picker (by the rule it gives for its lines) and closes; the hidden default button "确定[&Y]" (a double-click,
// Enter) hands the current row and stays open; "退出[&Q]" hands back st_spdm "-1". The close box
// closes it without a handler and hands nothing back, as it closes the plain pickers.
class CategoryTreePicker : public rt::Window {
    Q_OBJECT

public:
    explicit CategoryTreePicker(const CategoryTreePickerLook& look);

    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::StaticText* st_3;
    rt::widgets::StaticText* st_4;
    rt::widgets::StaticText* st_5;
    rt::widgets::StaticText* st_6;
    rt::widgets::StaticText* st_8 = nullptr;
    common::sle_filter* sle_1;   // xh
    common::sle_filter* sle_2;   // spmc
    common::sle_filter* sle_3;   // spdm
    common::sle_filter* sle_4;   // spxx_zjm
    common::sle_filter* sle_5;   // yhda_zjm
    rt::widgets::CheckBox* cbx_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::CommandButton* cb_5;
    rt::widgets::RadioButton* rb_1 = nullptr;   // the five are there only where the look gives rb_5's caption
    rt::widgets::RadioButton* rb_2 = nullptr;
    rt::widgets::RadioButton* rb_3 = nullptr;
    rt::widgets::RadioButton* rb_4 = nullptr;
    rt::widgets::RadioButton* rb_5 = nullptr;
    QTreeWidget* tv_1 = nullptr;   // null with st_7 and st_8 where the look has no tree
    rt::widgets::SplitBar* st_7 = nullptr;
    common::uo_dwsort* dw_1;
    rt::widgets::GroupBox* gb_1;
    rt::list::ListControl* dw_2;

    // The category code an item stands for: "100" for the root.
    static QString itemData(const QTreeWidgetItem* item);

protected:
    long open() override;

private:
    void wf_tree();
    void filterByOpeningName();
    void uo_sel_kc();
    void tv_1_selectionchanged();
    void cbx_1_clicked();
    void cb_1_clicked();
    void cb_3_clicked();
    void cb_5_clicked();
    // The opener's lines receive the products, by the opener's own product-line rule.
    void transfer(const QStringList& codes);
    bool openerReadsCode() const;

    bool m_listTakesEnter;
    bool m_opensWithNameFilter;
    QStringList m_codeReaders;
    QString m_alreadyOnLines;
};

} // namespace pickers
