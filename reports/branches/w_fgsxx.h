#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace reports {

// 分公司信息: the branch records in one grid; 增加 appends a row, 删除 removes the current one
// and saves, 保存 writes every change in one transaction, 退出 asks to save a changed grid.
// A save that fails keeps the window open with its edits.
class w_fgsxx : public rt::Window {
    Q_OBJECT

public:
    w_fgsxx();

    rt::widgets::CommandButton* cb_4;   // 退出
    rt::widgets::CommandButton* cb_3;   // 保存
    rt::widgets::CommandButton* cb_2;   // 删除
    rt::widgets::CommandButton* cb_1;   // 增加
    common::uo_dwsort* dw_1;
    rt::widgets::GroupBox* gb_1;

protected:
    long open() override;

private:
    void append();
    void remove();
    bool save();
    void leave();

    bool if_changed = false;
};

} // namespace reports
