#pragma once

#include "common/records/st_return.h"

#include "ui/window.h"

#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace masterdata {

// The two partner entry dialogs (w_khxxlr from the partner list, w_khxxlr_sel from the
// pickers): one form d_yhda_f over yhda, the code, name and mnemonic rules while typing,
// "..." buttons to the code tables beside region, category and industry, a save that
// reports "存盘成功!"/"存盘失败!" and logs its successes, and an exit that hands back lx 4 with
// the code shown. Both are modal and close only through their buttons: a close by the
// window system runs the exit button.
class PartnerEntryDialog : public rt::Window {
    Q_OBJECT

public:
    // What a member gives: its save caption and the names of its three "..." buttons.
    struct Buttons {
        const char* saveCaption;
        const char* region;     // opens the code tables with "dq"
        const char* category;   // "lb"
        const char* industry;   // "hy"
    };

    explicit PartnerEntryDialog(const Buttons& buttons);

    rt::widgets::GroupBox* gb_1;
    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;   // save
    rt::widgets::CommandButton* cb_2;   // 退出[&W]

protected:
    // A new empty partner row at the end with the next code, the cursor in unit. When the
    // four digits are used up the code stays empty and the operator is told.
    void addPartnerRow();
    // Writes the form: code and name required, then the update, commit or roll back, the
    // messages and the success log. A row already stored needs the modify right. Fills
    // `saved` (lx 1, bh the code) and returns true when written.
    bool wf_save(st_return& saved);
    void closeWith(const st_return& result);

private:
    long dw_1_itemchanged();
    long dw_1_itemerror();
    long dw_1_dberror();
    void cb_2_clicked();

    bool m_saving = false;   // a value refused while the save takes the field is dropped
};

} // namespace masterdata
