#pragma once

#include "ui/window.h"

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace masterdata {

// 往来单位信息管理: every partner but the reserved rows in a read-only grid, four type-ahead
// boxes, add and modify through w_khxxlr, delete (the database refuses a code in use), the
// filter dialog and the column-choice print preview. Changing or deleting needs the modify
// right.
class w_khxx : public rt::Window {
    Q_OBJECT

public:
    w_khxx();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;   // 增加(&N)
    rt::widgets::CommandButton* cb_3;   // 修改(&M)
    rt::widgets::CommandButton* cb_2;   // 删除(&D)
    rt::widgets::CommandButton* cb_6;   // 保存(&S)
    rt::widgets::CommandButton* cb_8;   // 查询(&F)
    rt::widgets::CommandButton* cb_7;   // 打印[&P]
    rt::widgets::CommandButton* cb_4;   // 返回(&W)
    rt::widgets::CommandButton* cb_5;   // 查询(&C), never shown
    rt::widgets::StaticText* st_2;
    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_3;
    rt::widgets::StaticText* st_5;
    rt::widgets::StaticText* st_4;
    common::sle_filter* sle_1;   // unit
    common::sle_filter* sle_2;   // zjm
    common::sle_filter* sle_4;   // hkdz
    common::sle_filter* sle_3;   // deputy
    common::uo_dwsort* dw_khxx;

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void cb_8_clicked();
    void cb_7_clicked();
    long dw_khxx_dberror();
};

} // namespace masterdata
