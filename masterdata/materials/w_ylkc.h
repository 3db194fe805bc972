#pragma once

#include "common/autosize/w_autosize.h"

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class StaticText;
}

namespace masterdata {

// 商品库存查询: the stock of every material of the operator's company as of a date, listed
// at opening for today and again by 查询, narrowed by the material name typed in sle_1.
class w_ylkc : public common::w_autosize {
    Q_OBJECT

public:
    explicit w_ylkc(const rt::Clock& clock);

    common::uo_dwsort* dw_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_2;
    common::sle_filter* sle_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::GroupBox* gb_1;

protected:
    long open() override;

private:
    void query();

    const rt::Clock& m_clock;
};

} // namespace masterdata
