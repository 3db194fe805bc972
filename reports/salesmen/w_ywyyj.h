#pragma once

#include "frame/report_frame.h"

namespace common {
class sle_filter;
}

namespace reports {

// 业务员业绩报表: the sale and return lines of a period by salesman with cost and profit, a
// subtotal per salesman and a total; the type-ahead box keeps the salesmen whose name holds
// the typed text, and the subtotals and the total follow. The print lets the operator choose
// the columns.
class w_ywyyj : public ReportFrame {
    Q_OBJECT

public:
    explicit w_ywyyj(const rt::Clock& clock);

    common::sle_filter* sle_1;
    rt::widgets::StaticText* st_3;

protected:
    long open() override;
    void retrieve() override;
    void print() override;

private:
    QString title() const;
};

} // namespace reports
