#pragma once

#include "frame/report_frame.h"

#include <map>

namespace rt::widgets {
class DropDownListBox;
}

namespace reports {

// What makes one history list: its title, its list and print layout, the literal of the
// printed title, the column holding the number a view window looks up, the view window
// of each kind, and whether an account box narrows the rows.
struct HistoryMember {
    QString title;
    QString definition;
    QString printLayout;
    QString printTitle;
    QString numberColumn;
    std::map<int, QString> views;
    bool accountFilter = false;
};

// 经营历程一览表 and 现金银行帐: the documents and vouchers of a period, 30 days back to today
// when the window opens, read-only; 单据查看 or a double-click opens the current row in the
// view window of its kind; the print shows the rows as they stand.
class HistoryWindow : public ReportFrame {
    Q_OBJECT

public:
    HistoryWindow(const rt::Clock& clock, HistoryMember member);

    // w_jylc and w_xjlsz.
    static HistoryMember business();
    static HistoryMember cashJournal();

    rt::widgets::StaticText* st_4;
    rt::widgets::CommandButton* cb_4;   // 单据查看[&V]
    rt::widgets::DropDownListBox* ddlb_1;   // the account, w_xjlsz only
    rt::widgets::StaticText* st_3;

protected:
    long open() override;
    int openingDays() const override { return 30; }
    void retrieve() override;
    void print() override;

private:
    // The frame's date row moved to start at x, its parts keeping their distances.
    void moveDates(int x);
    void viewCurrent();
    void filterByAccount();

    HistoryMember m_member;
};

} // namespace reports
