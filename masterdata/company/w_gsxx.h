#pragma once

#include "ui/window.h"

namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class PictureControl;
class StaticText;
}

namespace masterdata {

// 公司信息: the one row of the own company. OK saves it, logs the outcome and, once saved,
// hands the name, address, postcode, telephone and footer lines to the globals that prints
// read (a footer line 1 that is null becomes the standard reminder there, not in the table)
// and shows the name in the frame's status bar. Enter moves on as Tab and never saves; leave
// and Esc close without a question. Any key pressed on OK runs OK.
class w_gsxx : public rt::Window {
    Q_OBJECT

public:
    w_gsxx();

    rt::list::ListControl* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::StaticText* st_2;
    rt::widgets::PictureControl* p_1;

protected:
    long open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cb_1_clicked();
    long dw_1_key_enter();
    void takeSavedValues();
};

} // namespace masterdata
