#pragma once

#include "ui/window.h"

class QTreeWidget;

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CheckBox;
class CommandButton;
class EditMask;
class MultiLineEdit;
class PictureControl;
class StaticText;
}

namespace production {

// 生产报表打印: a report chosen in the tree, a month and the ticked warehouses go to the common
// preview, which reads the report itself (mode -100; the product class summary, mode -101,
// after its work table is filled).
class w_report_scbb : public rt::Window {
    Q_OBJECT

public:
    w_report_scbb();

    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;         // the month
    QTreeWidget* tv_1;
    rt::widgets::PictureControl* p_1;
    rt::widgets::MultiLineEdit* mle_1;   // the report's description
    rt::widgets::StaticText* st_2;
    rt::widgets::CheckBox* cbx_1;        // 选择所有仓库
    common::uo_dwsort* dw_1;             // d_sel_ck
    rt::widgets::CommandButton* cb_1;    // 打印/预览
    rt::widgets::CommandButton* cb_2;    // 退出

    long reportNumber() const { return ll_data; }

protected:
    long open() override;

private:
    void buildTree();
    void choose(long number);
    void tickAll();
    long dw_1_itemchanged();
    void print();

    long ll_data = 100;
};

} // namespace production
