#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
}

namespace masterdata {

// The staff entry dialog, opened by w_ywyxx with an st_appstyle record: adding proposes the
// next three-digit code (the numeric maximum + 1; past 999 none, and the operator is told),
// modifying reads the one member. A typed code must have three digits and be free. It closes
// with an st_return record: lx 1 after a save, 4 when left, bh the code in the form.
class w_ywyxxlr : public rt::Window {
    Q_OBJECT

public:
    w_ywyxxlr();

    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;

protected:
    long open() override;

private:
    void proposeCode();
    long dw_1_itemchanged();
    long dw_1_itemerror();
    void cb_1_clicked();

    bool m_codeRefused = false;   // the check below told the operator already
};

} // namespace masterdata
