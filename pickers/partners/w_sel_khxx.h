#pragma once

#include "ui/window.h"

#include <QString>

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class RadioButton;
class StaticText;
}

namespace pickers {

// The partner picker: a read-only list of every partner but the system row, narrowed by
// nature (the radios) and by five type-ahead boxes; it hands back the chosen partner's
// orderno as a string, or "-1" on cancel. Opened with "kh" it lists customers, with "gys"
// suppliers, with anything else all. "新增单位" adds a partner through w_khxxlr_sel and
// moves to it; the operator still confirms.
class w_sel_khxx : public rt::Window {
    Q_OBJECT

public:
    w_sel_khxx();

    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::StaticText* st_3;
    rt::widgets::StaticText* st_4;
    rt::widgets::StaticText* st_5;
    rt::widgets::StaticText* st_6;
    common::sle_filter* sle_1;   // unit
    common::sle_filter* sle_2;   // zjm
    common::sle_filter* sle_3;   // deputy
    common::sle_filter* sle_4;   // phone
    common::sle_filter* sle_5;   // hydm_hymc
    rt::widgets::RadioButton* rb_5;   // 全部
    rt::widgets::RadioButton* rb_6;   // 客户
    rt::widgets::RadioButton* rb_7;   // 货商
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::GroupBox* gb_1;
    common::uo_dwsort* dw_1;

protected:
    long open() override;

private:
    enum class Nature { All, Customers, Suppliers };

    // Retrieves the list once with the nature's condition added to the list's own; the
    // definition's query stays as it is for the next retrieval.
    void retrieveNature(Nature nature);
    void cb_3_clicked();
    void dw_1_doubleclicked();
};

} // namespace pickers
