#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
class EditMask;
class StaticText;
}

namespace pickers {

// 快速复制记录: asks how many copies of a document line to make. Opened with the line's number
// as text, it shows which line is meant and closes with the count as the edit shows it; the
// caller reads a text that is no number as no copy. The close box hands back nothing.
class w_ksfz : public rt::Window {
    Q_OBJECT

public:
    w_ksfz();

    rt::widgets::StaticText* st_2;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::CommandButton* cb_1;

protected:
    long open() override;
};

} // namespace pickers
