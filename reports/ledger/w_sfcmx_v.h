#pragma once

#include "common/autosize/w_autosize.h"

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class EditMask;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace reports {

// 商品收,发,存细帐: the lines of one product in a period and warehouse, each with its quantity
// received or issued and the product's stock after it, from the opening quantity at the start
// of the period. The warehouse box names one warehouse for the lines, while the opening counts
// every warehouse whose name contains it.
class w_sfcmx_v : public common::w_autosize {
    Q_OBJECT

public:
    w_sfcmx_v();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_3;
    rt::widgets::EditMask* em_2;
    rt::widgets::StaticText* st_4;
    rt::widgets::SingleLineEdit* sle_1;
    rt::widgets::CommandButton* cb_2;   // 查商品
    rt::widgets::StaticText* st_5;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::widgets::CommandButton* cb_8;   // ...
    rt::widgets::StaticText* st_7;
    rt::widgets::CommandButton* cb_3;   // 检索[&F]
    rt::widgets::CommandButton* cb_1;   // 单据查看[&V]
    rt::widgets::CommandButton* cb_4;   // 打印[&P]
    rt::widgets::CommandButton* cb_5;   // 退出[&W]
    rt::widgets::StaticText* st_1;
    common::uo_dwsort* dw_cx;
    rt::list::ListControl* dw_1;   // the lines, hidden

protected:
    long open() override;

private:
    void retrieve();
    // The lines of the console's period, product and warehouse into dw_1; false with a
    // message when the query fails.
    bool retrieveLines();
    void viewCurrent();
    void print();
};

} // namespace reports
