#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
class SingleLineEdit;
class StaticText;
}

namespace common {

// The data initialisation: behind the deletion password and one confirmation it empties
// the business tables (documents with their lines, cash journal, opening balances, stock)
// in one unit of work and keeps the master data, the users, the rights and the log.
class w_sjcsh : public rt::Window {
    Q_OBJECT
public:
    w_sjcsh();

    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;
    rt::widgets::StaticText* st_3 = nullptr;
    rt::widgets::SingleLineEdit* sle_pwd = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;

protected:
    long open() override;

private:
    void cb_1_clicked();
};

} // namespace common
