#pragma once

#include "common/autosize/w_autosize.h"

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class Line;
class StaticText;
}

namespace production {

// 水泥提单结存月度统计报表: per cement and maker the balance carried into a date range, the
// bills of lading received, the cement delivered into the plant and the balance left, with a
// subtotal per cement and the total. It opens on the 30 days up to today, already computed.
class w_sntdyb : public common::w_autosize {
    Q_OBJECT

public:
    explicit w_sntdyb(const rt::Clock& clock);

    common::uo_dwsort* dw_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::StaticText* st_2;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_3;
    rt::list::ListControl* dw_bmxx;
    rt::widgets::StaticText* st_3;
    rt::widgets::StaticText* st_4;
    rt::widgets::EditMask* em_2;
    rt::widgets::GroupBox* gb_1;
    rt::widgets::Line* ln_5;

protected:
    long open() override;

private:
    void run();
    void print();
    QString title() const;
    void setText(const QString& object, const QString& text);

    const rt::Clock& m_clock;
};

} // namespace production
