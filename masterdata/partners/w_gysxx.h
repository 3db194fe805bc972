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

// 供应商信息: the older supplier file gysxx in a read-only list with a search box on the name;
// add and modify through w_gysxxlr, delete with a save at once. Changing or deleting needs
// the modify right.
class w_gysxx : public rt::Window {
    Q_OBJECT

public:
    w_gysxx();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;   // 增加[&A]
    rt::widgets::CommandButton* cb_3;   // 修改[&X]
    rt::widgets::CommandButton* cb_2;   // 删除[&D]
    rt::widgets::CommandButton* cb_5;   // 保存[&S]
    rt::widgets::CommandButton* cb_4;   // 返回[&E]
    rt::widgets::StaticText* st_1;
    common::sle_filter* sle_1;   // gysmc
    common::uo_dwsort* dw_1;

protected:
    long open() override;
};

} // namespace masterdata
