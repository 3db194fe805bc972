#pragma once

#include "ui/window.h"

#include <QString>

namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CheckBox;
class CommandButton;
class DropDownListBox;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace masterdata {

// 客户信息查询: the customers of the older file khxx with their salespeople, read once at
// opening and narrowed in memory by name (contained or equal), person in charge, tax
// number, address and salesperson; a heading click sorts. It writes nothing and hands
// nothing back.
class w_cx_khxx : public rt::Window {
    Q_OBJECT

public:
    w_cx_khxx();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::SingleLineEdit* sle_1;   // customer name
    rt::widgets::StaticText* st_3;
    rt::widgets::SingleLineEdit* sle_2;   // person in charge
    rt::widgets::StaticText* st_2;
    rt::widgets::SingleLineEdit* sle_3;   // tax number
    rt::widgets::CheckBox* cbx_1;         // 模糊查找
    rt::widgets::StaticText* st_4;
    rt::widgets::SingleLineEdit* sle_4;   // address
    rt::widgets::StaticText* st_5;
    rt::widgets::DropDownListBox* ddlb_1; // salesperson
    rt::list::ListControl* dw_1;          // staff names, never shown
    rt::widgets::CommandButton* cb_1;     // 确定[&C]
    rt::widgets::CommandButton* cb_3;     // 返回[&E]
    rt::list::ListControl* dw_cx_khxx;

protected:
    long open() override;

private:
    void cb_1_clicked();
    void dw_cx_khxx_clicked();

    QString pre_col;
    int click_time = 0;
};

} // namespace masterdata
