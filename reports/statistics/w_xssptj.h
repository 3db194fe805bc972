#pragma once

#include "frame/report_frame.h"

namespace rt::widgets {
class RadioButton;
}

namespace reports {

// 销售商品统计报表: the sales less returns of a period per product and month, as quantities
// (d_xssptj) or as amounts (d_xssptj_je), both crosstabs with the totals per product and per
// month. A radio button switches the layout and retrieves; the print lets the preview
// retrieve the chosen layout for the dates in the boxes.
class w_xssptj : public ReportFrame {
    Q_OBJECT

public:
    explicit w_xssptj(const rt::Clock& clock);

    rt::widgets::RadioButton* rb_1;   // 按数量统计
    rt::widgets::RadioButton* rb_2;   // 按销售金额统计

protected:
    int openingDays() const override { return 360; }
    void retrieve() override;
    void print() override;

private:
    void showLayout(bool quantities);
    QString layoutShown() const;
    QString title() const;
};

} // namespace reports
