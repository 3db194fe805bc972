#pragma once

#include "ui/window.h"

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class RadioButton;
class StaticText;
}

namespace pickers {

// 仓库选择: picks a warehouse for the stock reports. Typing narrows the list by name; the
// dialog closes with the chosen code exactly as the list holds it, or "-1" when left. The
// text it is opened with is not read.
//
// The radio buttons, boxes and buttons of a partner search (rb_1 to rb_7, st_2 to st_5, sle_2
// to sle_5, cb_3, cb_4) are present but never shown, so they never act.
class w_sel_ckxx : public rt::Window {
    Q_OBJECT

public:
    w_sel_ckxx();

    rt::widgets::RadioButton* rb_7;
    rt::widgets::RadioButton* rb_6;
    rt::widgets::RadioButton* rb_5;
    common::sle_filter* sle_5;
    rt::widgets::StaticText* st_5;
    common::sle_filter* sle_4;
    rt::widgets::StaticText* st_4;
    common::sle_filter* sle_3;
    rt::widgets::StaticText* st_3;
    common::sle_filter* sle_2;
    rt::widgets::StaticText* st_2;
    rt::widgets::RadioButton* rb_4;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::RadioButton* rb_3;
    rt::widgets::RadioButton* rb_2;
    rt::widgets::RadioButton* rb_1;
    common::sle_filter* sle_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::StaticText* st_1;
    common::uo_dwsort* dw_1;

protected:
    long open() override;
};

} // namespace pickers
