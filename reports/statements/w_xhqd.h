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
class DropDownListBox;
class EditMask;
class GroupBox;
class StaticText;
}

namespace reports {

// 销货清单: one partner's sales and sales-return lines of a period, by the partner's name, with
// their totals, printed as a delivery note.
class w_xhqd : public rt::Window {
    Q_OBJECT

public:
    explicit w_xhqd(const rt::Clock& clock);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_2;
    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::widgets::CommandButton* cb_4;  // 查单位
    rt::widgets::CommandButton* cb_1;  // 检索(&F)
    rt::widgets::CommandButton* cb_3;  // 打 印(&P)
    rt::widgets::CommandButton* cb_2;  // 返 回(&W)
    common::uo_dwsort* dw_cx_qd;

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void retrieve();
    void printList();
    void pickPartner();

    const rt::Clock& m_clock;
};

} // namespace reports
