#pragma once

#include "common/balances/partner_balances.h"

#include "ui/window.h"

#include <array>

class QProgressBar;

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class EditMask;
class StaticText;
class TabControl;
}

namespace reports {

// 应收,应付款报表: per partner the balance before a period, the period's business, money and
// returns, and the balance at its end, on three pages: customers' receivables, suppliers'
// payables, and both netted for every partner. A page is computed by its own 检索; its
// drop-down and 筛选 narrow the rows by the partner's name.
class w_yfkbb_ysk : public rt::Window {
    Q_OBJECT

public:
    explicit w_yfkbb_ysk(const rt::Clock& clock);

    struct Page {
        common::BalanceReport report;
        rt::widgets::CommandButton* retrieve;  // 检索[&F]
        rt::widgets::CommandButton* print;     // 打印[&P]
        rt::widgets::CommandButton* quit;      // 退出[&W]
        rt::widgets::StaticText* caption;
        rt::widgets::DropDownListBox* names;
        rt::widgets::CommandButton* filter;    // 筛选
        common::uo_dwsort* list;
    };

    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_6;
    rt::widgets::EditMask* em_2;
    QProgressBar* hpb_1;
    rt::widgets::TabControl* tab_1;
    std::array<Page, 3> pages;

    bool computing() const { return m_computing; }

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void retrieve(Page& page);
    void print(const Page& page);
    void filterExactly(const Page& page);
    void filterContaining(const Page& page);

    const rt::Clock& m_clock;
    bool m_computing = false;
    bool m_closeAsked = false;
};

} // namespace reports
