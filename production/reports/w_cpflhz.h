#pragma once

#include "common/autosize/w_autosize.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class StaticText;
}

namespace production {

// 产品分类汇总(按仓库): the month's and the year to date's production per product class over
// the ticked warehouses, written into t_scbb_flhz and printed side by side (preview mode -101).
class w_cpflhz : public common::w_autosize {
    Q_OBJECT

public:
    w_cpflhz();

    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;         // the month
    rt::widgets::StaticText* st_2;
    common::uo_dwsort* dw_1;             // d_sel_ck
    rt::widgets::CommandButton* cb_1;    // 确定[&O]
    rt::widgets::CommandButton* cb_2;    // 退出[&E]

protected:
    long open() override;

private:
    void summarise();
};

} // namespace production
