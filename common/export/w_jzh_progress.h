#pragma once

#include "ui/window.h"

class QProgressBar;

namespace rt::widgets {
class CommandButton;
class StaticText;
}

namespace common {

// The small pop-up an export shows while it writes: a bar, the share done and a cancel button.
// The button only asks and raises ib_cancel; the export reads it before each row and closes
// the window itself.
class w_jzh_progress : public rt::Window {
    Q_OBJECT
public:
    w_jzh_progress();

    bool ib_cancel = false;

    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;
    QProgressBar* hpb_1 = nullptr;

    // Moves `aw_win` to the middle of the screen in one step.
    void wf_set_center(rt::Window& aw_win);

protected:
    long open() override;
    long close() override;

private:
    void cb_1_clicked();
};

} // namespace common
