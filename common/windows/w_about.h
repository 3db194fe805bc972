#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
class PictureControl;
class StaticText;
}

namespace common {

// The about box: product line, version and logo; modal, closed by its one button (which
// Enter and Esc press) or by the control menu.
class w_about : public rt::Window {
    Q_OBJECT
public:
    w_about();

    rt::widgets::PictureControl* p_2 = nullptr;
    rt::widgets::StaticText* st_bbsm = nullptr;
    rt::widgets::StaticText* st_9 = nullptr;
    rt::widgets::CommandButton* cb_ok = nullptr;

protected:
    long open() override;

private:
    void cb_ok_clicked();
};

} // namespace common
