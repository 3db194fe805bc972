#pragma once

#include "reports/tab_frame/tab_report_frame.h"

namespace common {
class sle_filter;
}
namespace rt::widgets {
class DropDownListBox;
class RadioButton;
class StaticText;
}

namespace reports {

// 到款期限提醒: the purchase and sales documents due on or before a cut-off date whose amount
// is still open, narrowed by kind, handler and partner; a double-click opens the document's
// view window.
class w_dqdj : public TabReportFrame {
    Q_OBJECT

public:
    explicit w_dqdj(const rt::Clock& clock);

    rt::widgets::RadioButton* rb_3;  // 全部单据
    rt::widgets::RadioButton* rb_4;  // 进货单据
    rt::widgets::RadioButton* rb_5;  // 销售单据
    rt::widgets::StaticText* st_6;
    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_5;
    common::sle_filter* sle_1;
    rt::widgets::CommandButton* cb_1;  // ....
    rt::widgets::DropDownListBox* ddlb_2;

    // The filter the query leaves on the list, from the controls.
    QString queryFilter() const;

protected:
    long open() override;

private:
    void retrieve();
    void chooseKind(bool showSums);
    void pickPartner();
    void openDocument();
};

} // namespace reports
