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

// The material entry dialog: adds (lx 1, dh the category to preset) or changes (lx 2, dh the
// material's code) one material and hands back st_return: lx 1 and the saved code after a
// save, which closes it; lx 4 from 退出, which writes nothing. A refused save keeps the input.
class w_ylxxlr : public rt::Window {
    Q_OBJECT

public:
    w_ylxxlr();

    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_1;
    common::uo_dwsort* dw_1;
    rt::widgets::GroupBox* gb_1;

protected:
    long open() override;

private:
    void save();
};

} // namespace masterdata
