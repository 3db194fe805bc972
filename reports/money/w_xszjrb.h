#pragma once

#include "frame/report_frame.h"

namespace reports {

// 销售资金日报: a row for every day of the period with its sales, its receipts and the arrears
// at its end, the last seven days and today when the window opens. Dates that are no dates
// are refused before any day is counted.
class w_xszjrb : public ReportFrame {
    Q_OBJECT

public:
    explicit w_xszjrb(const rt::Clock& clock);

protected:
    int openingDays() const override { return 7; }
    void retrieve() override;
    void print() override;
};

} // namespace reports
