#pragma once

#include "ui/window.h"

#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace app {

// 部门信息录入: the departments, kept in one grid and saved in one go. Add proposes the next
// code (the numeric maximum + 1 in three digits); saving, adding and closing write the grid.
// Changing or deleting a stored department needs the modify right; adding does not.
class w_bmxx : public rt::Window {
    Q_OBJECT

public:
    w_bmxx();

    rt::widgets::GroupBox* gb_1;
    common::uo_dwsort* dw_1;   // a click on a heading sorts
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;

protected:
    long open() override;
    long closequery() override;

private:
    void cb_1_clicked();
    void cb_2_clicked();
    void cb_3_clicked();
    long dw_1_itemchanged();
    // Writes the grid and commits; a refusal rolls back, is reported and logged, and the
    // grid keeps the operator's rows. True when written.
    bool wf_save(bool reportSuccess);
};

} // namespace app
