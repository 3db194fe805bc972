#pragma once

#include "ui/window.h"

namespace rt {
class Clock;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class StaticText;
}

namespace reports {

// 查询时间确定: the period of the one-product ledger, the last 31 days to today proposed;
// 确定 keeps it in udate_begin and udate_end and opens the ledger, 取消 leaves them.
class w_cxsj : public rt::Window {
    Q_OBJECT

public:
    explicit w_cxsj(const rt::Clock& clock);

    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_3;
    rt::widgets::EditMask* em_2;
    rt::widgets::CommandButton* cb_1;   // 确定
    rt::widgets::CommandButton* cb_2;   // 取消

protected:
    long open() override;

private:
    void confirm();

    const rt::Clock& m_clock;
};

} // namespace reports
