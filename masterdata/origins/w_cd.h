#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace masterdata {

// 产地信息录入: the places of origin in one grid. Saving reports and logs and reads the rows
// again; a refused save keeps them. Changing or deleting a stored origin needs the modify
// right. Closing reloads the origin drop-down of an open product entry dialog.
class w_cd : public rt::Window {
    Q_OBJECT

public:
    w_cd();

    common::uo_dwsort* dw_1;
    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;

protected:
    long open() override;
    long closequery() override;
    long close() override;

private:
    void cb_1_clicked();
    void cb_2_clicked();
    void cb_3_clicked();
    long dw_1_itemchanged();
    // Writes the grid and commits; true when written. A refusal is rolled back and told.
    bool write();
};

} // namespace masterdata
