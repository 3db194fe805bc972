#pragma once

#include "reports/tab_frame/tab_report_frame.h"

#include <QStringList>

namespace reports {

// 银行帐户资金报表: per bank or cash account what it held when the range began, what it
// received and paid within it, and what it held at its end, with a totals row. The accounts
// are read once, when the window opens.
class w_yhzhzjbb : public TabReportFrame {
    Q_OBJECT

public:
    explicit w_yhzhzjbb(const rt::Clock& clock);

protected:
    long open() override;

private:
    void cb_3_clicked();
    void cb_4_clicked();

    QStringList m_accounts;
};

} // namespace reports
