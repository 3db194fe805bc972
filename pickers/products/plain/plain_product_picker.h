#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class RadioButton;
class StaticText;
}

namespace pickers {

// What one plain product picker gives: its size, the place and caption of every control and
// the few ways its handling differs. Everything else is the shape's.
struct PlainProductPickerLook {
    struct Caption {
        const char* text;
        rt::UnitRect rect;
        bool bold = true;
    };
    int width = 3017;
    int height = 2628;
    // The label of each box, sle_1 … sle_5, named in `labelNames`.
    const char* labelNames[5] = {"st_1", "st_3", "st_4", "st_5", "st_6"};
    Caption labels[5];
    rt::UnitRect boxes[5];
    const char* hintName = "st_2";
    Caption hint;
    int hintPoints = 9;
    // cb_3 "增加新商品" and cb_4 "刷新"; an empty caption leaves the button out.
    Caption cb_3, cb_4;
    Caption cb_2;
    Caption cb_1;
    bool cb_1Visible = false;
    Caption gb_1;
    rt::UnitRect dw_1, dw_2;
    int dw_2TabOrder = 40;
    const char* list = "d_cpxx";
    // The hidden radios rebind sle_1; rb_5's caption differs between members.
    const char* rb_4Caption = "助记码";
    const char* rb_5Caption = "按厂家";
    bool exitIsCancel = true;          // Esc presses cb_2
    bool besideOpener = false;         // x = the opener's x + its print button's x
    const char* lines = "dw_2";        // the opener's line list the products go into
    bool closesAfterTransfer = false;

    // The shape as the transfer's picker has it: the labels, boxes and hint at the top, the
    // buttons at the top right, the list across the middle and the framed stock panel below.
    static PlainProductPickerLook standard();
};

// The plain product picker "商品选择": every product in one list (dw_1), five type-ahead boxes
// above it, and the current product's stock per warehouse below (dw_2). A double-click (or
// Enter in a box) presses the hidden "确定[&Y]", which hands the current product to the transfer
// of the window that opened the picker; the picker stays open for the next one. "退出[&Q]"
// hands back st_spdm "-1".
class PlainProductPicker : public rt::Window {
    Q_OBJECT

public:
    explicit PlainProductPicker(const PlainProductPickerLook& look);

    rt::widgets::StaticText* labels[5];
    rt::widgets::StaticText* hint;
    common::sle_filter* sle_1;   // xh, or the column of the radio chosen
    common::sle_filter* sle_2;   // spmc
    common::sle_filter* sle_3;   // spdm
    common::sle_filter* sle_4;   // spxx_zjm
    common::sle_filter* sle_5;   // yhda_zjm
    rt::widgets::RadioButton* rb_1;
    rt::widgets::RadioButton* rb_2;
    rt::widgets::RadioButton* rb_3;
    rt::widgets::RadioButton* rb_4;
    rt::widgets::RadioButton* rb_5;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::widgets::CommandButton* cb_4 = nullptr;
    common::uo_dwsort* dw_1;
    rt::widgets::GroupBox* gb_1;
    rt::list::ListControl* dw_2;

protected:
    long open() override;

    // The current product's code, or an empty string when the list shows no row.
    QString currentCode() const;
    virtual void cb_1_clicked();
    virtual void cb_2_clicked();
    virtual void dw_1_doubleclicked();

private:
    void uo_sel_kc();

    PlainProductPickerLook m_look;
};

} // namespace pickers
