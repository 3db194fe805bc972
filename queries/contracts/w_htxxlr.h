#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class RadioButton;
class SingleLineEdit;
class StaticText;
}

namespace queries {

// 合同信息录入: one sales contract, its header in form one or form two (dw_1) and its
// product lines (dw_2), numbered "HT" + signing date + sequence. Header and lines are
// saved in one transaction; the window stays open after a save and hands the number back
// when it is left (cb_2).
class w_htxxlr : public rt::Window {
    Q_OBJECT

public:
    w_htxxlr();

    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::SingleLineEdit* sle_htno;
    rt::widgets::StaticText* st_3;
    rt::widgets::SingleLineEdit* sle_htfs;
    rt::widgets::RadioButton* rb_1;
    rt::widgets::RadioButton* rb_2;
    common::uo_dwsort* dw_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;
    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_5;
    rt::widgets::CommandButton* cb_2;

    bool if_changed = false;

protected:
    long open() override;

private:
    void switchForm(int form);
    void writeSellerParticulars(int row);
    void cb_1_clicked();
    void cb_5_clicked();
    void cb_3_clicked();
    void cb_4_clicked();
    void cb_2_clicked();
    long dw_1_itemchanged();
    void dw_1_buttonclicked();
    long dw_2_itemchanged();
    void dw_2_doubleclicked();
    bool saveBoth();
};

} // namespace queries
