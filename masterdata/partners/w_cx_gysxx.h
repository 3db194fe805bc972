#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace masterdata {

// 供应商信息查询: the older supplier file, read once at opening and narrowed in memory by
// code, name, person in charge and tax number, each matched exactly. No window opens it.
class w_cx_gysxx : public rt::Window {
    Q_OBJECT

public:
    w_cx_gysxx();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::SingleLineEdit* sle_1;   // gysdm
    rt::widgets::StaticText* st_1;
    rt::widgets::SingleLineEdit* sle_2;   // gysmc
    rt::widgets::StaticText* st_3;
    rt::widgets::SingleLineEdit* sle_4;   // sh
    rt::widgets::StaticText* st_4;
    rt::widgets::SingleLineEdit* sle_3;   // fzr
    rt::widgets::CommandButton* cb_1;     // 确定[&C]
    rt::widgets::CommandButton* cb_2;     // 返回[&E]
    common::uo_dwsort* dw_1;

protected:
    long open() override;

private:
    void cb_1_clicked();
};

} // namespace masterdata
