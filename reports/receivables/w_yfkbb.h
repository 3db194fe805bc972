#pragma once

#include "reports/tab_frame/tab_report_frame.h"

namespace rt::widgets {
class DropDownListBox;
class StaticText;
}

namespace reports {

// 应收,应付款报表 of one page: per partner the net position, its movement in the period and
// the balance before it, each on its receivable or payable side; 筛选 and the drop-down
// narrow the rows by the partner's name.
class w_yfkbb : public TabReportFrame {
    Q_OBJECT

public:
    explicit w_yfkbb(const rt::Clock& clock);

    rt::widgets::StaticText* st_1;
    rt::widgets::DropDownListBox* ddlb_2;
    rt::widgets::CommandButton* cb_1;  // 筛选

protected:
    long open() override;

private:
    void cb_3_clicked();
    void cb_4_clicked();
};

} // namespace reports
