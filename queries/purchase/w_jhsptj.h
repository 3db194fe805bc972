#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class RadioButton;
class StaticText;
}

namespace queries {

// 进货商品统计报表: the net purchases of every product per month of a range, by quantity or
// by amount, with the totals of each product and each month. It writes nothing.
class w_jhsptj : public rt::Window {
    Q_OBJECT

public:
    explicit w_jhsptj(const rt::Clock& clock);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_2;
    rt::widgets::CommandButton* cb_1;   // 检索[&F]
    rt::widgets::CommandButton* cb_2;   // 打印[&P]
    rt::widgets::CommandButton* cb_3;   // 退出[&W]
    rt::widgets::RadioButton* rb_1;     // 按数量统计
    rt::widgets::RadioButton* rb_2;     // 按金额统计
    common::uo_dwsort* dw_1;

    // The company name and the report's kind over the dates as the edits show them.
    QString title() const;

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void cb_1_clicked();
    void cb_2_clicked();
    void chooseReport();

    const rt::Clock& m_clock;
};

} // namespace queries
