#pragma once

#include "reports/tab_frame/tab_report_frame.h"

namespace rt::widgets {
class DropDownListBox;
class StaticText;
}

namespace reports {

// 应收款报表: the database's receivables summary of the contracts of a period (p_hltjs, or
// p_hltjs_ywbz for one project state), narrowed by salesman and project state, with the
// query-condition dialog and the print.
class w_yskbb : public TabReportFrame {
    Q_OBJECT

public:
    explicit w_yskbb(const rt::Clock& clock);

    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_5;
    rt::widgets::DropDownListBox* ddlb_1;  // salesman
    rt::widgets::StaticText* st_4;
    rt::widgets::DropDownListBox* ddlb_2;  // project state
    rt::widgets::CommandButton* cb_1;      // 高级查询

protected:
    long open() override;

private:
    void narrow();
    void summarise();
    void advancedQuery();
    void printSummary();
};

} // namespace reports
