#pragma once

#include "reports/tab_frame/tab_report_frame.h"

namespace rt::widgets {
class DropDownListBox;
class StaticText;
}

namespace reports {

// 客户对帐单: one partner's statement over a period, chosen by name from the list or with the
// partner picker; computed at open and on every 检索, printed through the preview, which
// builds its own from the partner and the dates the window then holds.
class w_skjsmxb : public TabReportFrame {
    Q_OBJECT

public:
    explicit w_skjsmxb(const rt::Clock& clock);

    rt::widgets::StaticText* st_1;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::widgets::CommandButton* cb_3;  // 查单位
    rt::widgets::StaticText* st_4;
    rt::widgets::StaticText* st_orderno;

protected:
    long open() override;

private:
    void chooseByName();
    void pickPartner();
    void retrieve();
    void printStatement();
};

} // namespace reports
