#pragma once

#include "frame/report_frame.h"

namespace reports {

// What makes one daily report: its window title, its report, the literal of its title and
// the preview mode of its print (1 prints the rows shown, -101 retrieves for the dates).
struct DailyReportMember {
    QString title;
    QString definition;
    QString literal;
    int printMode;
};

// 销售日报 and 进货日报: the lines of the period by partner and date, a subtotal per partner
// and a grand total, retrieved when the window opens for yesterday and today.
class DailyReport : public ReportFrame {
    Q_OBJECT

public:
    DailyReport(const rt::Clock& clock, DailyReportMember member);

    // w_xsrb, w_jhrb and w_xslr1.
    static DailyReportMember sales();
    static DailyReportMember purchases();
    static DailyReportMember salesPreviewed();

protected:
    void retrieve() override;
    void print() override;

private:
    DailyReportMember m_member;
};

} // namespace reports
