#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
}

namespace common {

class uo_dwsort;

// The operation log, newest first and sorted by a click on a heading, with its clearing. Clearing needs the modify right and
// is itself recorded: the log it leaves holds the one row that says who cleared it.
class w_sys_log : public rt::Window {
    Q_OBJECT
public:
    w_sys_log();

    uo_dwsort* dw_1 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;

protected:
    long open() override;

private:
    void cb_1_clicked();
};

} // namespace common
