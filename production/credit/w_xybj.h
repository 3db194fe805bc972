#pragma once

#include "ui/window.h"

namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class EditMask;
class GroupBox;
class StaticText;
}

namespace production {

// 客户信用报警: p_khxybj computes the alarmed contracts of a period up to an end date into
// jshzb; the list shows them grouped by settlement mark with sums, narrowed to one salesman
// on request, and prints them through the common preview.
class w_xybj : public rt::Window {
    Q_OBJECT

public:
    explicit w_xybj(const rt::Clock& clock);

    rt::widgets::DropDownListBox* ddlb_1;   // the salesman
    rt::widgets::StaticText* st_5;
    rt::widgets::StaticText* st_4;
    rt::widgets::StaticText* st_3;
    rt::widgets::EditMask* em_2;            // the period in months
    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_1;            // the end date
    rt::widgets::StaticText* st_1;
    rt::widgets::CommandButton* cb_3;       // 打印
    rt::widgets::CommandButton* cb_2;       // 退出
    rt::widgets::CommandButton* cb_1;       // 检索
    rt::widgets::GroupBox* gb_1;
    rt::list::ListControl* dw_1;
    rt::list::ListControl* dw_2;

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void fillSalesmen();
    void retrieve();
    void filterBySalesman();
    void print();
    QString title() const;

    const rt::Clock& m_clock;
};

} // namespace production
