#pragma once

#include "common/autosize/w_autosize.h"

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class StaticText;
}

namespace masterdata {

// 原料加权平均单价: the prices of a business month, listed (检索), computed by the database
// (计算单价) and corrected by hand (保存). It opens on the business month that ended last
// before today. Closing with changes asks to save; a save that fails keeps the window open.
class w_yldj : public common::w_autosize {
    Q_OBJECT

public:
    explicit w_yldj(const rt::Clock& clock);

    rt::widgets::StaticText* st_1;
    common::uo_dwsort* dw_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::GroupBox* gb_1;

    bool if_changed() const { return m_changed; }

protected:
    long open() override;
    long closequery() override;

private:
    QString month() const;
    void list();
    bool save();

    const rt::Clock& m_clock;
    bool m_changed = false;
};

} // namespace masterdata
