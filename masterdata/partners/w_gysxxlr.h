#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace masterdata {

// The supplier entry dialog, opened by the supplier list with an st_appstyle: lx 1 adds one
// supplier, lx 2 changes the supplier bh names. A code another supplier holds (blanks
// trimmed) is refused while typing; 确定 needs a code, saves, logs and closes with lx 1 and
// the code; 退出 closes with lx 4.
class w_gysxxlr : public rt::Window {
    Q_OBJECT

public:
    w_gysxxlr();

    rt::widgets::GroupBox* gb_1;
    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;   // 确定[&C]
    rt::widgets::CommandButton* cb_2;   // 退出[&E]
    rt::widgets::StaticText* st_1;      // the code rule, never shown

protected:
    long open() override;

private:
    void cb_1_clicked();
    long dw_1_itemchanged();
    long dw_1_itemerror();

    bool m_saving = false;   // a value refused while 确定 takes the field is dropped
};

} // namespace masterdata
