#pragma once

#include "frame/report_frame.h"

class QProgressBar;

namespace rt::widgets {
class DropDownListBox;
class SingleLineEdit;
}

namespace reports {

// 收发存报表: per product of the chosen warehouses and codes the opening stock, the receipts
// and issues of the period and the closing stock, in quantity and amount, with totals; only
// products with a quantity other than 0 show, by code. While it computes, 检索 and 打印 wait
// and the progress bar moves; closing the window then stops the computation and closes once
// it has stopped.
class w_sfcbb : public ReportFrame {
    Q_OBJECT

public:
    explicit w_sfcbb(const rt::Clock& clock);

    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_1;   // warehouse name
    rt::widgets::CommandButton* cb_5;   // ...
    rt::widgets::StaticText* st_4;
    rt::widgets::SingleLineEdit* sle_1;   // product code
    rt::widgets::CommandButton* cb_4;   // ...
    QProgressBar* hpb_1;

protected:
    long open() override;
    long closequery() override;
    int listHeight(int windowHeight, const rt::UnitRect& band) const override;
    int openingDays() const override { return 7; }
    bool retrievesOnOpen() const override { return false; }
    void retrieve() override;
    void print() override;

private:
    QString title() const;
    void showTitle();
    // True while the products are summed; a close asked meanwhile stops the run.
    bool m_running = false;
    bool m_closeAsked = false;
};

} // namespace reports
