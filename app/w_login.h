#pragma once

#include "ui/window.h"

namespace common {
class uo_pic;
}

namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class PictureControl;
class SingleLineEdit;
}

namespace app {

// The log-in dialog: the operator picks a name of table password, types the password and
// confirms; a name that verifies sets uname, uxgqx and the company globals and opens the
// frame w_main. Cancel, or a confirmation after three wrong passwords, closes it and with
// it the program.
class w_login : public rt::Window {
    Q_OBJECT

public:
    w_login();

    // Wrong passwords entered since the window opened.
    int c_number = 0;

protected:
    long open() override;

private:
    void cb_1_clicked();
    void cb_2_clicked();
    void ddlb_1_keydown(int key);
    void sle_pa_keydown(int key);
    void p_1_m_move();

    common::uo_pic* p_3 = nullptr;
    common::uo_pic* p_2 = nullptr;
    rt::widgets::DropDownListBox* ddlb_1 = nullptr;
    rt::widgets::SingleLineEdit* sle_pa = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::PictureControl* p_1 = nullptr;
};

} // namespace app
