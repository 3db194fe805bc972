#pragma once

#include "ui/window.h"

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace masterdata {

// 员工信息: the staff, filtered by name as the operator types. The list is read-only: adding
// and modifying go through the entry dialog w_ywyxxlr, and the list is read again after it.
// Delete removes the current member and saves at once; a member still named elsewhere is
// refused by the database and shows again. Modifying and deleting need the modify right.
class w_ywyxx : public rt::Window {
    Q_OBJECT

public:
    w_ywyxx();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_5;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::StaticText* st_1;
    common::sle_filter* sle_1;
    common::uo_dwsort* dw_1;

protected:
    long open() override;

private:
    void cb_1_clicked();
    void cb_3_clicked();
    void cb_2_clicked();
    void cb_5_clicked();
    long dw_1_dberror();
};

} // namespace masterdata
