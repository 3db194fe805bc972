#pragma once

#include "ui/window.h"

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class GroupBox;
class StaticText;
}

namespace masterdata {

// 商品信息管理: every product with its category, narrowed by name, model, mnemonic or major
// category, filtered, printed and deleted; the entry dialog adds and changes products.
// Changing and deleting need the modify right. The window exists once.
class w_spxx : public rt::Window {
    Q_OBJECT

public:
    w_spxx();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_6;
    rt::widgets::CommandButton* cb_8;
    rt::widgets::CommandButton* cb_7;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::StaticText* st_5;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::widgets::CommandButton* cb_9;
    rt::widgets::StaticText* st_1;
    common::sle_filter* sle_1;
    rt::widgets::StaticText* st_3;
    common::sle_filter* sle_2;
    rt::widgets::StaticText* st_4;
    common::sle_filter* sle_3;
    rt::widgets::StaticText* st_2;
    common::uo_dwsort* dw_khxx;
    rt::list::ListControl* dw_1;   // hidden: the major categories for ddlb_1

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void cb_1_clicked();
    void cb_2_clicked();
    void cb_3_clicked();
    void cb_6_clicked();
    void cb_7_clicked();
    void cb_8_clicked();
    void cb_9_clicked();
};

} // namespace masterdata
