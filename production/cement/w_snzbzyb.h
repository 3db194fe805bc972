#pragma once

#include "common/autosize/w_autosize.h"

#include <QStringList>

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

// 水泥指标账报表: per builder and project the cement of the grades 32.5, 42.5 and 52.5 that
// the period's concrete settles, was delivered in and the difference, with the period's
// subtotal and the total of the wider span. The code list beside it gives the procedure one
// code per grade and is saved on 保存. It opens on the 30 days up to today, already computed.
class w_snzbzyb : public common::w_autosize {
    Q_OBJECT

public:
    explicit w_snzbzyb(const rt::Clock& clock);

    common::uo_dwsort* dw_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::StaticText* st_2;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_3;
    rt::list::ListControl* dw_bmxx;
    rt::widgets::EditMask* em_2;
    rt::list::ListControl* dw_2;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::GroupBox* gb_1;
    rt::widgets::Line* ln_5;
    rt::widgets::Line* ln_6;

protected:
    long open() override;

private:
    void run();
    void print();
    void save();
    // The codes of the code list's rows 1 to 3 as they stand, edits not yet saved included.
    QStringList codes() const;
    QString day(const rt::widgets::EditMask& box) const;
    void setText(const QString& object, const QString& text);

    const rt::Clock& m_clock;
};

} // namespace production
