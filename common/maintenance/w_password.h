#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace common {

// The operator changes his own log-in password: the old one must open the stored one
// (blanks around it and letter case ignored), the new one and its confirmation must be
// identical; the new one is stored hashed and committed at once. No stored password is
// ever shown.
class w_password : public rt::Window {
    Q_OBJECT
public:
    w_password();

    rt::widgets::GroupBox* gb_title = nullptr;
    rt::widgets::SingleLineEdit* sle_user_code = nullptr;
    rt::widgets::SingleLineEdit* sle_1 = nullptr;
    rt::widgets::SingleLineEdit* sle_password1 = nullptr;
    rt::widgets::SingleLineEdit* sle_password2 = nullptr;
    rt::widgets::CommandButton* cb_cond = nullptr;
    rt::widgets::CommandButton* cb_cancel = nullptr;

protected:
    long open() override;

private:
    void cb_cond_clicked();
    bool storeNewPassword(const QString& typed);
};

} // namespace common
